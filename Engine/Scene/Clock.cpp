/*
 * Turns real frame lengths into scaled time and a number of fixed steps, all kept in one state
 * whose times only `Advance` moves.
 */
#include "Engine/Scene/Clock.h"

#include <algorithm>

#include "Engine/Core/LaunchScoped.h"

namespace {

constexpr float LongestFrame = 1.f / 3;

struct State {
    double now = 0, sinceStep = 0;
    float frameTime = 0, unscaledFrameTime = 0, scale = 1;
    bool isHeld = false;
};
State& state = LaunchScoped<State>();

}  // namespace

float Clock::FrameTime() { return state.frameTime; }
float Clock::UnscaledFrameTime() { return state.unscaledFrameTime; }
double Clock::Now() { return state.now; }
float Clock::StepBlend() { return float(state.sinceStep / StepTime); }
float Clock::TimeScale() { return state.scale; }
void Clock::SetTimeScale(float scale) { state.scale = scale; }
void Clock::Hold(bool isHeld) { state.isHeld = isHeld; }
bool Clock::IsHeld() { return state.isHeld; }

int Clock::Advance(float seconds) {
    state.unscaledFrameTime = std::min(seconds, LongestFrame);
    state.frameTime = state.isHeld ? 0 : state.unscaledFrameTime * state.scale;
    state.now += state.frameTime;
    state.sinceStep += state.frameTime;
    // At scale 1 with nothing left over, a frame of 0.05 s gives 2 steps and keeps about 0.01 s,
    // which `StepBlend` reports as about 0.5.
    const int steps = int(state.sinceStep / StepTime);
    state.sinceStep -= steps * double(StepTime);
    return steps;
}

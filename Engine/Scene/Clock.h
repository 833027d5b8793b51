#pragma once

/// The game's time, in seconds.
namespace Clock {

inline constexpr float StepTime = 0.02f;

/// The length of this frame, times the time scale.
float FrameTime();
float UnscaledFrameTime();
/// Scaled time since the launch.
double Now();
/// How far this frame lies between the last step and the next, 0 to 1.
float StepBlend();

float TimeScale();
/// Takes effect with the next frame. At 0, steps, delayed calls and waits stand still.
void SetTimeScale(float scale);
/// While held, scaled time stands still whatever the time scale, and so does sound: a video is showing.
void Hold(bool isHeld);
bool IsHeld();

/// Begins a frame and returns the number of steps that are due in it.
int Advance(float seconds);

}  // namespace Clock

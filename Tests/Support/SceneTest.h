#pragma once

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Services/SimulatedDevice.h"

/// Runs a scene of the test's own making. Any fault that the engine catches fails the test.
class SceneTest : public testing::Test {
protected:
    /// Builds the scene and starts it, with no time passing.
    void Launch(Template build) { Launch({{"Test", std::move(build)}}); }
    void Launch(std::vector<SceneRecipe> recipes) {
        runtime.reset();
        runtime.emplace(host, std::move(recipes));
        runtime->Frame(0);
    }
    /// By default each frame is exactly one step.
    void Wait(float seconds, float frameTime = Clock::StepTime) {
        for (long frame = std::lround(seconds / frameTime); frame > 0; --frame) runtime->Frame(frameTime);
    }
    void NextFrame() { Wait(Clock::StepTime); }
    void TearDown() override { EXPECT_EQ(Log::FaultCount() - faultsBefore, expectedFaults); }

    SimulatedDevice device;
    Host host{device};
    std::optional<Runtime> runtime;
    int expectedFaults = 0;

private:
    int faultsBefore = Log::FaultCount();
};

/*
 * Simulates displays and noisy wake-up times to check the frame lengths that FramePacer gives out.
 * Each turn asks NextDue when to start, then tells BeginFrame when the frame really began.
 */
#include "Platform/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Random.h"

namespace {

TEST(FramePacerTest, FollowsTheDisplaySmoothlyWithOrWithoutVsync) {
    const struct {
        int reportedRate;
        double realRate;
        bool hasVsync;
    } displays[] = {{60, 59.94, true}, {60, 60.3, true}, {144, 143.9, true}, {120, 120, false}, {0, 60, false}};

    for (const auto& [reportedRate, realRate, hasVsync] : displays) {
        SCOPED_TRACE(realRate);
        constexpr int Frames = 2000, FramesToSettle = 200;
        FramePacer pacer(0);
        Random noise;
        double now = 0, given = 0;
        for (int frame = 0; frame < Frames; ++frame) {
            now += 0.003;
            // With vsync the frame waits for the display's next tick: at 60 Hz, 0.003 is rounded
            // up to 1/60.
            if (hasVsync) now = std::ceil(now * realRate) / realRate;
            now = std::max(now, pacer.NextDue(now, reportedRate)) + noise.Float(0, 0.002f);
            const float length = pacer.BeginFrame(now);
            given += length;
            if (frame < FramesToSettle) continue;
            // Wake-ups are up to 2 ms late, yet lengths may stray by just 0.4 ms. The sum must
            // still match the clock, so smoothing may not lose time.
            ASSERT_NEAR(length, 1 / realRate, 0.0004);
        }
        EXPECT_NEAR(Frames / now, realRate, hasVsync ? 0.03 : 0.6);
        EXPECT_NEAR(given, now, 0.005);
    }
}

TEST(FramePacerTest, AStallIsOneLongFrameAndNoRushFollows) {
    FramePacer pacer(0);
    pacer.NextDue(2, 60);
    EXPECT_NEAR(pacer.BeginFrame(2), 2, 0.001);
    // Frames missed during the stall are not made up for: the next one is due a normal wait later.
    EXPECT_GT(pacer.NextDue(2.001, 60), 2.005);
    EXPECT_NEAR(pacer.BeginFrame(2.0167), 0.0167, 0.001);
}

}  // namespace

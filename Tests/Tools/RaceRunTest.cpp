/*
 * Runs complete races without a person at the wheel and judges the reports they return. Each race
 * gets a fresh driver with its own seed and frame rate, so no state of the fixture's driver
 * carries over from one race to the next. The tests compare times across frame rates, repeat a
 * seed, and sweep levels, skills, cars and upgrades.
 */
#include "Tools/Playtest/RaceRun.h"

#include "Tests/Support/GameTest.h"

/// Whole races on the real tracks, each on a driver of its own.
class RaceRunTest : public GameTest {
protected:
    static constexpr RacePlan FirstRace{.level = 0, .skill = Skill::Gas};

    static RaceReport Race(const RacePlan& plan, uint64_t seed = 1, int fps = 60) {
        Driver driver({.seed = seed, .fps = fps});
        EnterRace(driver, plan);
        return DriveRace(driver, plan);
    }
};

TEST_F(RaceRunTest, GasAloneWinsTheFirstLevelAndTakesAsLongAtAnyFrameRate) {
    constexpr int Seeds = 10;
    std::vector<float> typicalTimes;
    for (const int fps : {30, 60, 144}) {
        int wins = 0;
        std::vector<float> times;
        for (uint64_t seed = 1; seed <= Seeds; ++seed) {
            const RaceReport report = Race(FirstRace, seed, fps);
            wins += report.result == "victory";
            times.push_back(report.seconds);
        }
        EXPECT_GE(wins, 9) << fps << " frames a second";
        // Some races clear a horde in one leap and win seconds; the median is not swayed by how many do.
        std::ranges::nth_element(times, times.begin() + Seeds / 2);
        // With ten times, index 5 holds the sixth smallest. Lost races count here as well as won
        // ones.
        typicalTimes.push_back(times[Seeds / 2]);
    }
    // If the quickest median is 60 s, the slowest must stay below 61.8 s.
    EXPECT_LT(std::ranges::max(typicalTimes) / std::ranges::min(typicalTimes), 1.03f);
}

TEST_F(RaceRunTest, TheSameSeedGivesTheSameRace) {
    const RaceReport first = Race({.level = 2}), second = Race({.level = 2});
    EXPECT_EQ(first.meanSpeed, second.meanSpeed);
    EXPECT_EQ(first.lead, second.lead);
    // Without this, a seed that had no effect would pass the checks above.
    EXPECT_NE(first.meanSpeed, Race({.level = 2}, 2).meanSpeed);
}

TEST_F(RaceRunTest, NoRaceOnTheFirstMapGetsStuck) {
    for (int level = 0; level < Campaign::FirstLevel(2); ++level) {
        for (const Skill skill : {Skill::Gas, Skill::Good}) {
            EXPECT_NE(Race({.level = level, .skill = skill}).result, "stuck") << "level " << level;
        }
    }
}

TEST_F(RaceRunTest, EveryCarFinishesTheThirdLevelStockAndFullyUpgraded) {
    for (int car = 0; car < CarCount; ++car) {
        for (const Upgraded upgrades : {Upgraded::None, Upgraded::Max}) {
            const RaceReport report = Race({.level = 2, .car = car, .upgrades = upgrades});
            // Only the distance counts, not the result: a race of length 1000 must get beyond 995.
            EXPECT_GT(report.reached, report.length - 5) << "car " << car << ", upgrades " << int(upgrades);
        }
    }
}

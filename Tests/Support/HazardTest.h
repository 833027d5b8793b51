#pragma once

#include "Engine/Core/Random.h"
#include "Scenes/Maps/TrackFile.h"
#include "Tests/Support/ProvingGround.h"

/// A real race on a track that is laid for the test.
class HazardTest : public ProvingGround {
protected:
    /// The sections under test begin here, after a run-up.
    static constexpr float Beginning = 136;
    static constexpr RacePlan Plan{.level = 21, .car = 7, .upgrades = Upgraded::None};

    static std::string WithRunUp(const std::string& sections) {
        return R"({"lay": "flat", "length": 100}, )" + sections + R"(, {"lay": "flat", "length": 150})";
    }
    /// On the gas, alone, with damage taken at face value.
    void SetOff() {
        Enter(Plan);
        game.Wait(3.1f);
        for (const auto& rival : RaceManager::instance->curRivals) rival->node->SetActive(false);
        Car().damage = Car().rivalDamage = 1;
        game.Press(Gas);
    }
    bool Reach(float x) {
        return game.WaitUntil([x] { return Car().Position().x > x; }, 30);
    }
    static float Lost(const auto& car) { return 100 * (1 - car.curHealth / car.maxHealth); }
    /// The good pilot, whom nothing hurts, and every rival.
    void ExpectAllToGetThrough(const RacePlan& plan, int seed) {
        Enter(plan);
        Random::Rules() = Random(uint64_t(seed));
        Car().damage = Car().rivalDamage = 0;
        const auto rivals = RaceManager::instance->curRivals;
        Hire(game, Skill::Good);
        const float end = GameManager::instance->FinishX() - 160;
        EXPECT_TRUE(game.WaitUntil([&] { return Car().Position().x > end; }, 90))
            << "stopped at " << Car().Position().x;
        game.pilot = {};
        const auto isThrough = [&](const auto& rival) { return rival->Position().x > end; };
        EXPECT_TRUE(game.WaitUntil([&] { return std::ranges::all_of(rivals, isThrough); }, 20));
    }
};

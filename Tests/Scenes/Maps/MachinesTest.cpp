/*
 * Sends cars through the traps and machines of the tracks and checks what each costs in health,
 * kills and crates. The Cases table gives a track and its expected outcome, and one test drives
 * them singly while another joins them into one long track. Several results are static counters
 * and flags shared by the whole game, so the tests also check that a machine puts its flags back
 * down.
 */
#include "Scripts/DynamicObj/Crane.h"
#include "Scripts/DynamicObj/Ragdoll.h"
#include "Scripts/Game/CameraMoving.h"
#include "Scripts/Map/DestroyObj.h"
#include "Tests/Support/HazardTest.h"

namespace {

// Bounds on a loss, both included. Left empty, it means that the car must come through unharmed.
struct Range {
    float least = 0, most = 0;
};

struct Case {
    const char *name, *sections;
    /// Per cent of the car's health.
    Range lost = {};
    int zombies = 0, crates = 0;
    float leastHeight = 0;
    bool isOnNitro = false;
};

// Fields left out expect nothing of that sort: no loss, no kills, no crates and no height. Pairs
// such as the two steam valves, the two ladles and the lava with and without its ramp show the
// same machine dodged and suffered.
const Case Cases[] = {
    {"Tnt", R"({"lay": "flat", "with": [{"put": "tnt"}]})", {9.9f, 10}},
    {"Saw", R"({"lay": "flat", "with": [{"put": "saw"}]})", {3.9f, 4}},
    {"Burner", R"({"lay": "flat", "with": [{"put": "burner"}]})", {3.9f, 4}},
    {"SteamShutInTime", R"({"lay": "flat", "with": [{"put": "valve", "at": 5, "shuts": 11}]})"},
    {"SteamTooNear", R"({"lay": "flat", "with": [{"put": "valve", "at": 5, "shuts": 4}]})", {3.9f, 4}},
    {"LavaJumped", R"({"lay": "lava"})"},
    {"LavaForded", R"({"lay": "lava", "ramp": 0})", {8.9f, 15}},
    {"Mine", R"({"lay": "minepond", "mines": 1})", {5, 5.2f}},
    {"Magnet", R"({"lay": "magnet", "with": [{"put": "tnt", "at": 40}]})", {}, 0, 0, 4},
    {"Wrecker", R"({"lay": "wrecker", "with": [{"put": "crates", "at": 23}]})", {}, 0, 3},
    {"Press", R"({"lay": "press", "with": [{"put": "horde", "at": 20, "count": 3}]})", {}, 3},
    {"PressRushed", R"({"lay": "press"})", {5.9f, 6}, 0, 0, 0, true},
    {"Hoist", R"({"lay": "flat", "with": [{"put": "saw"}]}, {"lay": "hoist", "holds": "health"})"},
    {"LadleOutrun", R"({"lay": "ladle", "run": 36})"},
    {"LadlePoured", R"({"lay": "ladle", "run": 60})", {2.9f, 6}},
    {"Launcher",
     R"({"lay": "flat", "length": 70, "with": [{"put": "launcher", "at": 5, "rockets": 4},
        {"put": "zombie", "kind": "clerk", "at": 31, "times": 4, "every": 7}]})",
     {},
     4},
};

using MachinesTest = HazardTest;

TEST_F(MachinesTest, EachDoesItsWorkOnTheCarThatDrivesThrough) {
    for (const Case& each : Cases) {
        SCOPED_TRACE(each.name);
        const SubstituteTrack track(WithRunUp(each.sections));
        SetOff();
        float height = 0;
        // The height is followed over the whole drive, because the magnet lifts the car and puts
        // it down again before the end is reached. The observer refers to a local and is cleared
        // before that goes.
        game.observer = [&] { height = std::max(height, Car().Position().y); };
        if (each.isOnNitro && Reach(Beginning - 30)) game.Press(Nitro);
        EXPECT_TRUE(Reach(Beginning + 130));
        game.observer = {};
        EXPECT_GE(Lost(Car()), each.lost.least);
        // The small margin absorbs rounding, for the ranges that are empty as well.
        EXPECT_LE(Lost(Car()), each.lost.most + 0.01f);
        EXPECT_EQ(Ragdoll::raceKillCount, each.zombies);
        EXPECT_EQ(DestroyObj::countBox, each.crates);
        EXPECT_GE(height, each.leastHeight);
        // Both flags must be down again by the end, whichever machine was passed.
        EXPECT_FALSE(Crane::isCraneActivate);
        EXPECT_FALSE(CameraMoving::instance->isRocket);
    }
}

TEST_F(MachinesTest, TheGoodPilotAndTheRivalsGetThroughThemAll) {
    std::string sections = R"({"lay": "flat", "with": [{"put": "meteors", "count": 8}]})";
    for (const Case& each : Cases) sections += std::string(", ") + each.sections + R"(, {"lay": "flat"})";
    const SubstituteTrack track(WithRunUp(sections));
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        ExpectAllToGetThrough(Plan, seed);
    }
}

TEST_F(MachinesTest, LavaAndTntHurtTheRivalThatComesFirstAndNobodyElse) {
    for (const char* sections : {R"({"lay": "lava", "ramp": 0})", R"({"lay": "flat", "with": [{"put": "tnt"}]})"}) {
        SCOPED_TRACE(sections);
        const SubstituteTrack track(WithRunUp(sections));
        SetOff();
        ASSERT_TRUE(Reach(Beginning - 40));
        // The rival is switched on for its turn and takes the blow of about 10. It is switched off
        // again before the player drives the same stretch, which must then cost nothing.
        Rival().node->SetActive(true);
        Park(55);
        game.Wait(0.3f);
        EXPECT_NEAR(Lost(Rival()), 10, 0.2f);
        Rival().node->SetActive(false);
        ASSERT_TRUE(Reach(Beginning + 40));
        EXPECT_EQ(Lost(Car()), 0);
    }
}

TEST_F(MachinesTest, AMeteorHurtsOnceAndOnlyTheCarThatItHits) {
    Start(Plan);
    Car().damage = 1;
    // The distant meteor comes first, while the car is still whole: it must leave the health
    // untouched. After the near one the total loss is exactly one blow, which shows that it did
    // not hurt twice.
    for (const float ahead : {20.f, 2.f}) {
        const Ref<Node> meteor = Scene::Spawn(GameManager::instance->meteor, Car().Position() + Vec2(ahead, 3));
        // The share of the health is cut to a whole number before it is added: a car with 250
        // loses 40 + 12 = 52, not 52.5.
        const float blow = 40 + std::trunc(0.05f * Car().maxHealth);
        game.Wait(2.5f);
        EXPECT_FALSE(meteor);
        EXPECT_EQ(Car().maxHealth - Car().curHealth, ahead < 5 ? blow : 0);
    }
}

TEST_F(MachinesTest, ARestartUnderTheMagnetLeavesNoFlagBehind) {
    const SubstituteTrack track(WithRunUp(R"({"lay": "magnet"})"));
    SetOff();
    ASSERT_TRUE(game.WaitUntil([] { return Crane::isCraneActivate; }, 30));
    // This reference turns empty when the old car is destroyed. Waiting for that and for a new
    // instance makes sure that the flag is read in the new race and not in the one being left.
    const Ref<CarController> held = CarController::instance;
    game.Tap("GameManager::OpenMenu(true)");
    game.Wait(1);
    game.Tap("LoadScene::NewStartLoad(false)");
    ASSERT_TRUE(game.WaitUntil([&] { return !held && CarController::instance; }, 10));
    // One more frame lets the new scene run before the flag is read. The flag is static, so
    // loading a scene does not reset it by itself.
    game.Frame();
    EXPECT_FALSE(Crane::isCraneActivate);
}

}  // namespace

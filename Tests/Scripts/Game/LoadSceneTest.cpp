/*
 * Drives the changes between the privacy notice, the lobby and a race through the on-screen
 * controls, on the game's own time, and checks how soon the next scene stands. The way out of a
 * race goes through its pause menu, whose controls start the load. Waits that fail still use up
 * their time, so the limits within a test add up.
 */
#include "Scripts/Game/LoadScene.h"

#include <fstream>

#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Tutorial.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/RaceRun.h"

namespace {

class LoadSceneTest : public GameTest {
protected:
    bool Reaches(const std::string& scene, float seconds) {
        return game.WaitUntil([&] { return SceneKind() == scene; }, seconds);
    }
};

TEST_F(LoadSceneTest, ThePrivacyNoticeHoldsUpTheFirstLaunchOnly) {
    game.Launch();
    EXPECT_FALSE(Reaches("lobby", 5));
    game.Tap("LoadScene::OpenPrivatePolicy");
    ASSERT_THAT(game.device.openedUrls, testing::ElementsAre(testing::StartsWith("file:///")));
    EXPECT_TRUE(std::ifstream(game.device.openedUrls[0].substr(std::string_view("file://").size())).good());

    game.Tap("LoadScene::AcceptBut");
    // The lobby has to come between 1.9 and 2.9 seconds after the tap, as this failed wait has
    // already spent the first 1.9.
    EXPECT_FALSE(Reaches("lobby", 1.9f));
    EXPECT_TRUE(Reaches("lobby", 1));
    game.Quit();
    game.Launch();
    EXPECT_TRUE(Reaches("lobby", 3));
}

TEST_F(LoadSceneTest, NeitherALessonNorASecondRequestStopsTheWayOut) {
    EnterRace(game, {});
    game.Tap("GameManager::OpenMenu(true)");
    game.Await("LoadScene::GarageLoad");
    game.Tap("LoadScene::GarageLoad");
    // The lesson's pause flag, the Escape key and a second request all arrive while the load is
    // running, and none may push it past the 3.5 seconds.
    Tutorial::instance->isPause = true;
    game.HitKey(Key::Escape);
    LoadScene::instance->NewStartLoad(false);
    EXPECT_TRUE(Reaches("lobby", 3.5f));
    game.Await("Menu::LoadGame", 1);
}

TEST_F(LoadSceneTest, TheRaceIsHiddenForGoodOnlyOnceTheShutterIsDown) {
    EnterRace(game, {});
    game.Tap("GameManager::OpenMenu(true)");
    game.Await("LoadScene::GarageLoad");
    game.Tap("LoadScene::GarageLoad");
    const Ref<Node> door = LoadScene::instance->transaction->Children().front().get();
    // At 0.3 seconds the door is still above its resting height of 0, and at 0.6 it has reached
    // it. The curtain may be set only then, or the race would vanish in plain sight.
    game.Wait(0.3f);
    EXPECT_FALSE(Scene::Curtain());
    EXPECT_GT(door->LocalPosition().y, 0);
    game.Wait(0.3f);
    EXPECT_EQ(Scene::Curtain(), LoadScene::instance->transaction);
    EXPECT_EQ(door->LocalPosition().y, 0);
    EXPECT_TRUE(Reaches("lobby", 3.5f));
    EXPECT_FALSE(Scene::Curtain());
}

TEST_F(LoadSceneTest, ARestartFromThePauseBuildsTheRaceAnew) {
    EnterRace(game, {.level = 4});
    const auto firstRace = GameManager::instance;
    game.Tap("GameManager::OpenMenu(true)");
    game.Await("LoadScene::NewStartLoad");
    game.Tap("LoadScene::NewStartLoad");
    game.Wait(5);
    // The reference turns false once its object is gone, so this tells a new manager from an old
    // one that was merely reset.
    EXPECT_FALSE(firstRace);
    EXPECT_TRUE(GameManager::instance->isRace);
    EXPECT_EQ(GameManager::instance->curLevel, 4);
}

}  // namespace

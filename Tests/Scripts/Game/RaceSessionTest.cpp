/*
 * Follows a race from the countdown to its end or restart: who stands at the start, when cars and
 * clock are let go, what a pause holds still, how a wreck is revived and how the view keeps up.
 * Tests act through the controls and keys where they can, and set flags, positions or times
 * directly where driving there would take long. Several of those flags are static and outlive a
 * scene, so the restart itself has to clear them.
 */
#include <set>

#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Slider.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Car/CliffZone.h"
#include "Scripts/DynamicObj/Ragdoll.h"
#include "Scripts/Game/CameraMoving.h"
#include "Scripts/Game/Paralax.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Rivals/AI.h"
#include "Tests/Support/RaceTest.h"

TEST_F(RaceSessionTest, TheCarsGoHalfASecondBeforeTheClock) {
    EnterRace(game, {.level = 1}, [] { Stored::TotalDistance.Set(500); });
    EXPECT_NEAR(Stored::Achiev(9).Get(), 500, 1);
    // At 2.3 seconds the cars are held, at 2.7 they are free while the clock reads 0, and at 3.3
    // it reads about 0.3, so it began near 3.0.
    game.Wait(2.3f);
    EXPECT_TRUE(Shows("2"));
    EXPECT_FALSE(Car().isStartRace || IsReachable("CarManager::StartRocket"));
    game.Wait(0.4f);
    EXPECT_TRUE(Car().isStartRace && Standings().curRivals[2]->isStartRace && IsReachable("CarManager::StartRocket"));
    EXPECT_EQ(Session().racingTime, 0);
    game.Wait(0.6f);
    EXPECT_TRUE(Shows("GO!"));
    EXPECT_NEAR(Session().racingTime, 0.3f, 0.1f);

    // With this flag off, a frame adds nothing to the times set by hand below.
    Session().isRace = false;
    for (const float seconds : {83.45f, 84.001f}) {
        Session().racingTime = seconds;
        game.Frame();
        EXPECT_TRUE(Shows("01:23.45")) << seconds;
    }
}

TEST_F(RaceSessionTest, TheLastMapDrawsThreeDifferentRivalsOfItsOwn) {
    EnterRace(game, {.level = 32});
    std::set<long> numbers;
    for (const auto& rival : Standings().curRivals) {
        // Turns a rival back into its index in the full list. The set drops repeats, so a size of
        // 3 means three different cars, and a smallest index of at least 8 keeps all of them
        // within the last map's own group.
        numbers.insert(std::ranges::find(Standings().rivals, rival->node) - Standings().rivals.begin());
    }
    EXPECT_EQ(numbers.size(), 3u);
    EXPECT_GE(*numbers.begin(), 8);
    EXPECT_NEAR(Standings().curRivals[0]->Position().x, Standings().rivPos[0].x + 10, 0.5f);
}

TEST_F(RaceSessionTest, AWreckedBossNoLongerCountsAndDrawsNoRockets) {
    StartRace(3);
    ASSERT_EQ(Standings().curRivals.size(), 1u);
    EXPECT_EQ(Standings().curRivals[0]->node, Standings().boss[0]);
    EXPECT_FALSE(Standings().rivSlider[1]->node->IsActive());
    EXPECT_EQ(Standings().place, 2);

    // The damage is far beyond the boss's health. Once wrecked it falls out of the standings,
    // which moves the player from 2 to 1, and the rocket key spends nothing because no rival is
    // left to aim at.
    Standings().curRivals[0]->TakeDamage(1e6f);
    game.Wait(0.6f);
    EXPECT_EQ(Standings().place, 1);
    EXPECT_EQ(Standings().rivIcon[0]->colour, Black);
    const int rockets = Car().countRocket;
    game.HitKey(Key::Q);
    EXPECT_EQ(Car().countRocket, rockets);
}

TEST_F(RaceSessionTest, ThePauseStopsEverythingUntilTheRaceGoesOn) {
    StartRace();
    game.SetFocus(false);
    // Losing the focus opens the pause, and getting it back must not lift it. Only the control in
    // the window does.
    game.SetFocus(true);
    const float time = Session().racingTime;
    const int rockets = Car().countRocket;
    game.HitKey(Key::Q);
    game.Wait(1);
    EXPECT_EQ(Session().racingTime, time);
    EXPECT_EQ(Car().countRocket, rockets);

    // Opened again before it has gone, the window stays.
    game.Tap("Settings::ContinueGame");
    game.Wait(0.3f);
    game.HitKey(Key::Escape);
    game.Wait(1);
    game.Tap("Settings::ContinueGame");
    game.Wait(1);
    // The race ran for 0.3 seconds before the window was reopened and for 1 after it was closed
    // again. The second spent under the reopened window does not count.
    EXPECT_NEAR(Session().racingTime, time + 1.3f, 0.1f);
    EXPECT_FALSE(Session().pauseWin->IsActive());
}

TEST_F(RaceSessionTest, ARestartCannotBeHeldUpAndLeavesNothingBehind) {
    StartRace();
    // Nothing resets static members when a scene is destroyed, so stale values here would carry
    // into the next race.
    CliffZone::isLava = Ragdoll::isDirty = Ragdoll::isLimitShit = true;
    Ragdoll::raceKillCount = 9;
    const Ref<GameManager> old = GameManager::instance;
    game.Tap("GameManager::OpenMenu(true)");
    game.Wait(0.5f);
    EXPECT_FALSE(Settings::instance->musicOffImg->IsActive());
    game.Tap("LoadScene::NewStartLoad");
    // The key and the loss of focus could each open a pause, which must not hold up a restart
    // already asked for.
    game.HitKey(Key::Escape);
    game.SetFocus(false);
    Until([&] { return !old; }, 1);
    EXPECT_FALSE(CliffZone::isLava || Ragdoll::isDirty || Ragdoll::isLimitShit);
    EXPECT_EQ(Ragdoll::raceKillCount, 0);
}

TEST_F(RaceSessionTest, GemsReviveOnceAndAHeldPedalDrivesOn) {
    // A rescue costs 30, so 60 would pay for two. The second call therefore fails because the car
    // is already revived and not for want of gems.
    StartRace(0, [] { Stored::Gems.Set(60); });
    // The key is never released, neither at the wreck nor after it, so the speed at the end shows
    // that a held pedal counts again without a new press.
    Input::KeyDown(Key::Up);
    game.Frame();
    Wreck();
    game.Tap("CarManager::RecCarCryst");
    CarManager::instance->RecCarCryst();
    EXPECT_EQ(Resources::gem, 30);
    EXPECT_EQ(Car().curHealth, Car().maxHealth);
    game.Wait(2);
    EXPECT_GT(Car().rb->Velocity().x, 5);
}

TEST_F(RaceSessionTest, ALateVideoStillRevivesAtThePitsRespawnPoint) {
    // One gem short of the price of 30, so the tap on the gem rescue leaves the car waiting and
    // the balance at 29.
    StartRace(0, [] { Stored::Gems.Set(29); });
    CarManager::instance->respCarPoint = Scene::SpawnInside([](Ref<Node>) {}, Scene::Root());
    CarManager::instance->respCarPoint->SetPosition({-15, 1.5f});
    CliffZone::isLava = CarController::isCliff = true;
    game.Await("CarManager::RecCarCryst", 3);
    game.Wait(4);
    game.Tap("CarManager::RecCarCryst");
    EXPECT_TRUE(Car().isWaiting);

    game.Tap("NetAdapter::ShowRewarded");
    Until([] { return !Car().isWaiting; });
    game.Wait(2);
    EXPECT_FALSE(Session().isResult || CliffZone::isLava);
    EXPECT_NEAR(Car().Position().x, -15, 2);
    EXPECT_EQ(Resources::gem, 29);
}

TEST_F(RaceSessionTest, AWreckThatRollsOverTheLineNeedsNoRescue) {
    StartRace();
    Wreck();
    // One unit past the line, the wreck counts as finished. The rescue offer has to go, and must
    // not come back during the eight seconds that follow.
    PutAtFinish(Car(), 1);
    game.Wait(0.2f);
    EXPECT_FALSE(IsReachable("CarManager::RecCarCryst"));
    game.Wait(8);
    EXPECT_TRUE(Session().isEndRace);
    EXPECT_FALSE(Session().recWin->IsActive());
    EXPECT_FALSE(Stored::Achiev(18).Exists());
}

TEST_F(RaceSessionTest, TheCameraWidensWithSpeedAndTheBackgroundKeepsUp) {
    StartRace();
    const CameraMoving& camera = *CameraMoving::instance;
    EXPECT_NEAR(camera.mainCam->size, 5.5f, 0.1f);
    game.Press("CarManager::GasDown");
    Until([] { return Car().Position().x > 200 && CarController::grounded; }, 40);
    EXPECT_GT(camera.mainCam->size, 6.2f);
    // The camera's size is half the height of the view, so at 16:9 a size of 6.3 gives a width of
    // 22.4. The next line turns the car's offset from the camera into a share of that width, where
    // 0.5 is the middle, and expects it about a third from the left.
    const float width = 2 * camera.mainCam->size * 16 / 9;
    EXPECT_NEAR(0.5f + (Car().Position().x - camera.Position().x) / width, 0.33f, 0.07f);
    for (const auto& layer : Scene::Root()->Collect<Paralax>()) {
        // A layer farther from the camera than its own length would leave a gap in the background.
        EXPECT_LE(std::abs(layer->Position().x - camera.Position().x), layer->length + camera.camstartx + 1);
    }
}

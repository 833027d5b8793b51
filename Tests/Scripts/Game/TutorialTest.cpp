/*
 * Plays the first race's lessons by touch and by key and checks that they stop time, let it go
 * again and are remembered. A lesson's record is absent before it is shown, "No" while it is open
 * and "Yes" once it is done. A lesson and the pause menu both bring the time scale to 0, and
 * neither may release what the other still holds.
 */
#include "Scripts/Game/Tutorial.h"

#include "Scripts/Car/CarManager.h"
#include "Tests/Support/RaceTest.h"

class TutorialTest : public RaceSessionTest {
protected:
    void StartFirstRace() {
        EnterRace(game, {}, [] {
            // An absent record is what makes a lesson appear, so all four have to be deleted
            // before the race loads.
            for (const auto& lesson :
                 {Stored::FirstGas, Stored::RocketLearn, Stored::NitroLearn, Stored::RotateLearn}) {
                lesson.Delete();
            }
        });
    }
};

TEST_F(TutorialTest, OneFingerHeldFromTheGasLessonDrivesThroughTheNext) {
    StartFirstRace();
    game.Await("CarManager::LearnGas");
    // Pressed and not released: the same finger stays down through the rocket lesson and is lifted
    // only under the nitro lesson.
    game.Press("CarManager::LearnGas");
    game.Await("CarManager::LearnRocket");
    game.Tap("CarManager::LearnRocket");
    game.Await("CarManager::LearnNitro");

    // Let go under the lesson's cover, the pedal does not stick.
    const auto pedalLight = CarManager::instance->pushBut[PushBut::Gas];
    EXPECT_TRUE(pedalLight->IsEnabled());
    game.Release("CarManager::LearnGas");
    game.Tap("CarManager::LearnNitro");
    EXPECT_FALSE(pedalLight->IsEnabled());
}

TEST_F(TutorialTest, TheKeysAnswerTheLessonsAndGoOnToDrive) {
    StartFirstRace();
    // Held from before the first lesson opens, the key answers it without a new press, so the next
    // lesson to wait for is the rocket's.
    Input::KeyDown(Key::Up);
    game.Await("CarManager::LearnRocket");
    game.HitKey(Key::Q);
    game.Wait(0.1f);
    EXPECT_EQ(Car().countRocket, 2);

    game.Await("CarManager::LearnNitro");
    // One press both closes the lesson and starts the boost, so the player does not have to press
    // twice.
    Input::KeyDown(Key::Shift);
    game.Wait(0.3f);
    EXPECT_TRUE(Car().boostActive);
    Input::KeyUp(Key::Shift);
    game.Await("CarManager::LearnRotate");
    game.HitKey(Key::Left);
    game.Wait(0.1f);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(TutorialTest, ALessonKilledWhileItIsOpenIsShownAgain) {
    StartFirstRace();
    game.Await("CarManager::LearnGas");
    game.Press("CarManager::LearnGas");
    game.Await("CarManager::LearnRocket");
    game.Wait(1);
    EXPECT_EQ(Stored::RocketLearn.Get(), Stored::No);
    game.Kill();
    LaunchIntoLobby(game);
    EXPECT_EQ(Stored::FirstGas.Get(), Stored::Yes);
    // The "No" left by the kill is removed at the next launch, which makes the lesson due again.
    // The finished gas lesson keeps its "Yes".
    EXPECT_FALSE(Stored::RocketLearn.Exists());
}

TEST_F(TutorialTest, ALessonAndThePauseEachHoldTheRaceByThemselves) {
    StartFirstRace();
    game.Await("CarManager::LearnGas");
    game.HitKey(Key::Escape);
    game.Wait(0.5f);
    game.Tap("Settings::ContinueGame");
    game.Wait(1);
    // Closing the pause gives back only its own hold, and the lesson beneath it still keeps time
    // at 0.
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_TRUE(IsReachable("CarManager::LearnGas"));

    game.HitKey(Key::Escape);
    // The other way round: the lesson ends under an open pause, and time must stay stopped for the
    // pause's sake.
    Tutorial::instance->GasDone();
    game.Wait(1);
    EXPECT_EQ(Clock::TimeScale(), 0);
}

TEST_F(TutorialTest, ARestartInsideALessonFreezesNothingAndLosesNoControl) {
    StartFirstRace();
    game.Await("CarManager::LearnGas");
    game.Press("CarManager::LearnGas");
    game.Await("CarManager::LearnRocket");
    game.HitKey(Key::Escape);
    Restart();
    // The control comes only with the end of the countdown, so reaching it within 3 seconds also
    // proves that time runs after the restart.
    game.Await("CarManager::StartRocket", 3);
    EXPECT_EQ(Stored::RocketLearn.Get(), "No");

    game.Tap("Tutorial::BoostLearn(true)");
    game.Wait(0.5f);
    EXPECT_EQ(Clock::TimeScale(), 0);
    game.Tap("Tutorial::BoostLearn(false)");
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(TutorialTest, TheUpgradeLessonWaitsForTheLootBoxAndLetsTheRatePromptBeAnswered) {
    StartRace(1);
    Stored::TankUpgrade.Delete();
    Stored::RateMe.Delete();
    Finish();
    game.HitKey(Key::Escape);
    Until([] { return SceneKind() == "lobby"; });
    // Nothing may be stored 1.5 seconds after the lobby appears. By 4 seconds the lesson has begun
    // and stored a 1, which turns into 2 once the taps below have carried it through.
    game.Wait(1.5f);
    EXPECT_FALSE(Stored::TankUpgrade.Exists());
    game.Wait(2.5f);
    EXPECT_EQ(Stored::TankUpgrade.Get(), 1);

    for (const char* control : {"Menu::OpenOrder(false)", "Upgrade::OpenUpgradeWin(7)", "Upgrade::CloseAplyUpgrade"}) {
        game.Tap(control);
        game.Wait(1.2f);
    }
    EXPECT_EQ(Stored::TankUpgrade.Get(), 2);
    EXPECT_TRUE(IsReachable("Menu::LoadGame"));
}

/*
 * Drives the row of cars in the lobby: which cars may race, how arrows and drags choose one, and
 * how trials and boosters begin and end. The steps share static state in SnapScrolling,
 * StartBooster and Resources as well as the stored records, so the order of taps matters. Many
 * checks read both what the player can reach and what was stored.
 */
#include "Engine/Scene/Scene.h"
#include "Scripts/Menu/Garage/CarComponent.h"
#include "Scripts/Menu/Garage/StartBooster.h"
#include "Tests/Scripts/Menu/Garage/GarageTest.h"

namespace {

using CarouselTest = GarageTest;

constexpr const char *Try = "SnapScrolling::TryCarActivate", *Race = "Menu::LoadGame";

TEST_F(CarouselTest, OnlyEarnedCarsCanRace) {
    StartInLobby(9);
    for (int car = 1; car < CarCount; ++car) {
        Tap(NextCar);
        ASSERT_EQ(SnapScrolling::selectedCarID, car);
        // At level 9, cars 0 to 4 and those from 13 up may race, while 5 to 12 are locked.
        const bool isEarned = car <= 4 || car >= 13;
        for (const char* control :
             {Race, "Map::OpenMap", "Menu::OpenPaint", "Menu::OpenDetails", "Upgrade::OpenUpgradeWin"}) {
            EXPECT_EQ(IsReachable(control), isEarned) << control << " of car " << car;
        }
        EXPECT_EQ(IsReachable(Try), !isEarned);
        // Passing a locked car leaves the stored choice alone: it stays at 4 through car 12 and
        // follows the selection again from 13.
        EXPECT_EQ(Stored::Car.Get(), isEarned ? car : 4);
        EXPECT_EQ(Shows("Win level 21, the boss duel, to unlock this car"), car == 7 || car == 8);
    }
    EXPECT_FALSE(IsReachable(NextCar));
}

TEST_F(CarouselTest, ADragSelectsTheNearestCar) {
    StartInLobby(9);
    // The first drag covers 0.18 of the width and falls back to car 0; the second covers 0.58 and
    // reaches car 1.
    for (const auto& [end, car] : {std::pair{0.5f, 0}, {0.1f, 1}}) {
        game.Drag({0.68f, 0.3f}, {end, 0.3f}, 0.3f);
        game.Wait(1);
        EXPECT_EQ(SnapScrolling::selectedCarID, car);
        EXPECT_NEAR(SnapScrolling::instance->carComponent[car]->Position().x, 0, 1);
    }
}

TEST_F(CarouselTest, BothArrowsAtOnceMoveOneCar) {
    StartInLobby(9, [] { Stored::Car.Set(2); });
    // Called directly with no frame between them, so the second call arrives while the first move
    // is under way. Only the first counts: 2 becomes 3.
    SnapScrolling::instance->SwipeLeft();
    SnapScrolling::instance->SwipeRight();
    game.Wait(1.5f);
    EXPECT_EQ(SnapScrolling::selectedCarID, 3);
    Tap(LastCar);
    EXPECT_EQ(SnapScrolling::selectedCarID, 2);
}

TEST_F(CarouselTest, ALockedCarCannotRollInOnceTheRaceIsStarting) {
    StartInLobby();
    // The driver's own tap skips the fixture's one-second wait, so Race is tapped while the cars
    // may still be moving.
    game.Tap(NextCar);
    game.Tap(Race);
    game.Wait(0.5f);
    EXPECT_EQ(SnapScrolling::selectedCarID, 0);
}

TEST_F(CarouselTest, ATrialLastsOneRaceAndIsFollowedByACoolDown) {
    StartInLobby(0, [] {
        Stored::TryCar(9).Set(SnapScrolling::TrialGranted);
        Stored::AttemptCar(9).Set(1);
    });
    Tap(NextCar);
    Watch(Try);
    // The granted trial makes a locked car the stored choice, which an ordinary visit to it would
    // not do.
    EXPECT_EQ(Stored::Car.Get(), 1);
    Tap(Race);

    Relaunch();
    EXPECT_EQ(SnapScrolling::selectedCarID, 1);
    EXPECT_FALSE(IsReachable(Race));
    EXPECT_FALSE(IsReachable(Try));
    // The race used up the trial of car 1 only; car 9 keeps the one granted in the setup.
    EXPECT_EQ(Stored::TryCar(9).Get(), SnapScrolling::TrialGranted);

    Tap(NextCar);
    Watch(Try);
    EXPECT_FALSE(IsReachable(Race));
    // Moving the clock on by carTimer ends the cool-down. Before that, the same video on car 2
    // leaves Race closed.
    game.device.utcSeconds += SnapScrolling::instance->carTimer;
    Tap(NextCar);
    Watch(Try);
    EXPECT_TRUE(IsReachable(Race));
}

TEST_F(CarouselTest, ALateTrialRewardSkipsUnlockedAndSpentCars) {
    StartInLobby(0, [] { Stored::TryCar(1).Set(SnapScrolling::TrialOver); });
    // The first pass stands on car 0, which is unlocked and stays at NoTrial. The second stands on
    // car 1, whose trial is already spent and must not be granted again.
    for (const int expected : {SnapScrolling::NoTrial, SnapScrolling::TrialOver}) {
        SnapScrolling::isTryCar = true;
        Watch("Resources::ShowX2Reward");
        Resources::nowX2 = false;
        EXPECT_FALSE(SnapScrolling::isTryCar);
        EXPECT_EQ(Stored::TryCar(SnapScrolling::selectedCarID).Get(), expected);
        Tap(NextCar);
    }
}

TEST_F(CarouselTest, EarningACarEndsItsTrial) {
    StartInLobby(4, [] { Stored::TryCar(1).Set(SnapScrolling::TrialGranted); });
    Tap(NextCar);
    EXPECT_EQ(Stored::TryCar(1).Get(), SnapScrolling::TrialOver);
    EXPECT_TRUE(IsReachable(Race));
}

TEST_F(CarouselTest, BoostersLastUntilTheLobbyOpensAgain) {
    StartInLobby();
    for (const auto request : {&StartBooster::GetPower, &StartBooster::GetDefence}) {
        (*StartBooster::instance.*request)();
        game.Wait(7);
    }
    game.Tap(Race);
    ASSERT_TRUE(game.WaitUntil([] { return SceneKind() == "race"; }, 10));
    // The flags are static and outlive the change of scene, so the lobby has to clear them when it
    // loads.
    EXPECT_TRUE(StartBooster::isPower && StartBooster::isDef);
    Scene::Load(SceneIndex::Lobby);
    game.Wait(1);
    EXPECT_FALSE(StartBooster::isPower || StartBooster::isDef);
}

}  // namespace

/*
 * Drives the car over the test road and checks cruising speed, nitro, flight, the reset from the
 * roof and gravity in water. Speeds are averaged over a stretch of time, after the car has had
 * some seconds to settle. The first test runs once for every car index and the rest use the
 * default race. Most of them hold a button down across several checks, so later steps depend on
 * the state that earlier ones leave.
 */
#include "Scenes/Templates/Cars/CarStats.h"
#include "Scripts/Car/Boost.h"
#include "Tests/Support/ProvingGround.h"

using CarDriveTest = ProvingGround;

class EveryCarTest : public ProvingGround, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Cars, EveryCarTest, testing::Range(0, CarCount));

TEST_P(EveryCarTest, StandsStillAndCruisesFasterWithEachTopSpeedLevel) {
    // Top speed is stored with its sign reversed, so subtracting makes a car faster. Seven levels
    // take off 7 * 96 = 672 in all.
    constexpr float SpeedPerLevel = 96;
    Start({.level = 2, .car = GetParam(), .upgrades = Upgraded::None});
    const CarStats stock = CarStats::Load(GetParam());
    const Vec2 rest = Car().Position();
    EXPECT_NEAR(rest.y, stock.look.RideHeight(), 0.08f);
    // The wait has to time out: the car may not bob by more than 0.002 during a whole second.
    EXPECT_FALSE(game.WaitUntil([&] { return std::abs(Car().Position().y - rest.y) > 0.002f; }, 1));

    game.Press(Gas);
    game.Wait(8);
    float cruise = MeanSpeed(1);
    EXPECT_NEAR(cruise, stock.Cruise(), 0.5f) << "the garage's speed bar would lie";
    for (int level = 1; level <= 7; ++level) {
        Car().maxSpeed -= SpeedPerLevel;
        game.Wait(4);
        // The new mean is measured first, then stored in cruise, while the previous level's figure
        // comes back as slower.
        const float slower = std::exchange(cruise, MeanSpeed(1));
        EXPECT_GT(cruise, slower + 0.5f) << "level " << level;
    }
}

TEST_F(CarDriveTest, NitroStartsAboveTwentyBurnsToTheLastDropAndKeepsTheNoseDown) {
    Start();
    game.Press(Gas);
    game.Wait(6);
    const float cruise = MeanSpeed(1);

    // A charge of 15 lies under the starting threshold of 20. The button stays down, so nitro has
    // to start by itself once refilling passes 20, and then run until less than 1 is left.
    Car().boost = 15;
    game.Press(Nitro);
    game.Wait(1);
    EXPECT_FALSE(Car().boostActive);
    EXPECT_TRUE(game.WaitUntil([] { return Car().boostActive; }, 1));
    EXPECT_TRUE(game.WaitUntil([] { return !Car().boostActive; }, 1));
    EXPECT_LT(Car().boost, 1);

    // Nitro is still held, so the full tank sets it off again without another press.
    Car().boost = Car().startBoost;
    EXPECT_FALSE(game.WaitUntil([] { return std::abs(SignedAngle(Car().node->Angle())) > 15; }, 1));
    EXPECT_TRUE(Car().carBoost->boostFlame->IsPlaying());
    EXPECT_THAT(MeanSpeed(0.5f) / cruise, testing::AllOf(testing::Gt(1.4f), testing::Lt(2.3f)));
}

TEST_F(CarDriveTest, ItFliesLevelUntilTiltedAndAFlipIsCounted) {
    Start();
    game.Press(Gas);
    game.Wait(3);
    // The height gives the car enough time in the air for both the level flight and the full turn.
    Car().node->SetPosition(Car().Position() + Vec2(0, 150));
    game.Wait(0.1f);
    const float angle = Car().node->Angle();
    game.Wait(0.5f);
    EXPECT_NEAR(Car().node->Angle(), angle, 0.01f);

    game.Press("CarManager::TurnLeftDown");
    EXPECT_TRUE(game.WaitUntil([] { return Stored::TrickCount.Get() == 1; }, 2.5f));
    EXPECT_EQ(Stored::Achiev(11).Get(), 1);
}

TEST_F(CarDriveTest, ACarOnItsRoofIsOfferedAResetUntilItDrivesOn) {
    constexpr const char* Reset = "CarManager::RescueCar";
    Start();
    Car().node->SetAngle(180);
    // Lifting the car a little keeps its roof from starting inside the road after the turn.
    Car().node->SetPosition(Car().Position() + Vec2(0, 0.5f));
    game.Await(Reset, 2.1f);
    game.Tap(Reset);
    game.Press(Gas);
    game.Wait(3);
    EXPECT_GT(Car().rb->Velocity().x, 5);
    EXPECT_FALSE(IsReachable(Reset));
}

TEST_F(CarDriveTest, WaterLightensTheCarUntilItIsOutAgain) {
    Start();
    // A stand-alone trigger with the pond tag is enough to act as water, so no special map is
    // needed.
    const auto pond = [](Ref<Node> node) {
        node->tag = Tag::Pond;
        node->Add<Collider>(BoxShape{{30, 4}}, Contact::Trigger);
        node->Add<Animation>()->Define();
    };
    Scene::Spawn(pond, Car().Position() + Vec2(40, 0));
    game.Press(Gas);
    ASSERT_TRUE(game.WaitUntil([] { return Car().isPond; }, 6));
    EXPECT_LT(Car().rb->GravityScale(), 1);
    ASSERT_TRUE(game.WaitUntil([] { return !Car().isPond; }, 6));
    game.Wait(1);
    // Every body of the car is checked, wheels included, since one left light would not show in
    // the main body's scale.
    for (const auto& body : Car().node->Collect<Body>()) EXPECT_EQ(body->GravityScale(), DryGravity);
}

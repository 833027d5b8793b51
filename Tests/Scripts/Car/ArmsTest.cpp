/*
 * Fires rockets, drops mines and rams rivals in a simulated race, then compares the health lost
 * with figures worked out by hand. A test starts a race, parks rivals at set distances from the
 * car, taps the same handlers as the buttons do and lets game time pass before it looks. Expected
 * losses are products of a base value and the car's own factors, so they hold whatever level the
 * race uses. The last test needs no race and calls the ramming formula directly.
 */
#include "Scripts/Car/RivalCollis.h"
#include "Scripts/Car/Rocket.h"
#include "Tests/Support/ProvingGround.h"

class ArmsTest : public ProvingGround {
protected:
    static constexpr const char* Fire = "CarManager::StartRocket";
    static constexpr RacePlan Duel{.level = 3, .upgrades = Upgraded::None};

    static float Lost(const AI& rival) { return rival.maxHealth - rival.curHealth; }
};

TEST_F(ArmsTest, ARocketHitsTheNearestRivalOnceAndStandsStillInThePause) {
    Start();
    // The rival behind is 25 away and the one ahead 40, so the hit shows that distance decides the
    // target and not direction.
    const AI &behind = Park(-25, 0), &ahead = Park(40, 1);
    game.Tap(Fire);
    game.Wait(0.35f);
    game.HitKey(Key::Escape);
    game.Frame();
    // The position is read one frame after Escape, once the pause has taken hold. The comparison
    // after a second is exact, so even a slight drift fails.
    const Vec2 paused = Scene::Find<Rocket>()->Position();
    game.Wait(1);
    EXPECT_EQ(Scene::Find<Rocket>()->Position(), paused);

    game.Tap("Settings::ContinueGame");
    game.Wait(1.5f);
    EXPECT_EQ(Lost(behind), 250 * Car().rivalDamage);
    EXPECT_EQ(Lost(ahead), 0);
}

TEST_F(ArmsTest, ASlowedRivalComesBackWithoutItsStageFactor) {
    Start();
    Car().details[PartType::RocketSlow] = 1.2f;
    const AI& rival = Park(15);
    const float staged = rival.startMaxSpeed;
    game.Tap(Fire);
    game.Wait(6);
    // Six seconds after the shot the rival still runs at half its speed, and by the seventh it is
    // back. It returns to startSpeed, not to the value held in staged.
    EXPECT_EQ(rival.startMaxSpeed, staged / 2);
    game.Wait(1);
    EXPECT_EQ(rival.startMaxSpeed, rival.startSpeed);
    EXPECT_FALSE(rival.slowEffect->IsActive());
}

TEST_F(ArmsTest, WithTheBossWreckedARocketFindsNoTargetAndNoMoreAreSpent) {
    Start(Duel);
    game.Tap(Fire);
    // A second rocket goes up at once, so rockets are still under way when the boss is wrecked and
    // have to cope with losing their target.
    Car().StartRocket();
    Rival().TakeDamage(1e6f);
    game.Wait(1);
    const int left = Car().countRocket;
    // With no rockets left, the unchanged count below would prove nothing.
    ASSERT_GT(left, 0);
    game.Tap(Fire);
    EXPECT_EQ(Car().countRocket, left);
}

TEST_F(ArmsTest, RocketsComeBackFromTheFirstPressUpToTheCapacity) {
    Start();
    Car().details[PartType::RocketRefill] = 2;
    Car().countRocket = 0;
    game.Tap(Fire);
    // None may be back 6.9 seconds after the press, yet two must be there by about 10.1. The long
    // wait that follows shows that refilling stops at maxRocket.
    game.Wait(6.9f);
    EXPECT_EQ(Car().countRocket, 0);
    game.Wait(3.2f);
    EXPECT_EQ(Car().countRocket, 2);
    game.Wait(15);
    EXPECT_EQ(Car().countRocket, Car().maxRocket);
}

TEST_F(ArmsTest, ABossFiresRocketsAndItsMineHurtsOnce) {
    Start(Duel);
    const AI& boss = Park(6);
    ASSERT_TRUE(game.WaitUntil([] { return Car().curHealth < Car().maxHealth; }, 1));
    game.Wait(0.5f);
    // The product is truncated before the car's damage factor applies: a damCor of 1.5 would give
    // 67.5 and count as 67. The half second before this leaves time for an unwanted second hit to
    // show.
    EXPECT_FLOAT_EQ(Car().maxHealth - Car().curHealth, std::trunc(45 * boss.damCor) * Car().damage);

    const float health = Car().curHealth;
    ASSERT_TRUE(game.WaitUntil([&] { return Car().curHealth < health; }, 6));
    EXPECT_NEAR(health - Car().curHealth, 75 * Car().damage, 0.01f);
}

TEST_F(ArmsTest, ThePlayerDropsMinesOnlyWithThePart) {
    Start();
    const AI& spared = Park(-5.5f, 0);
    game.Wait(1);
    EXPECT_EQ(Lost(spared), 0);
    Park(50, 0);

    Car().details[PartType::Mines] = 1.5f;
    const AI& mined = Park(-5.5f, 1);
    game.Wait(1);
    // The part's value counts squared, 1.5 * 1.5 = 2.25. With a damage of 1 the mine deals 168.75,
    // cut to 168 before rivalDamage multiplies it.
    EXPECT_EQ(Lost(mined), std::trunc(75 * 2.25f * Car().damage) * Car().rivalDamage);
}

TEST_F(ArmsTest, RammingHurtsARivalAndNitroPassesThroughIt) {
    Start();
    const AI& rival = Park(20);
    game.Press(Gas);
    ASSERT_TRUE(game.WaitUntil([&] { return Lost(rival) > 0; }, 5));
    EXPECT_EQ(Lost(rival), 90 * Car().rivalDamage);
    game.Wait(0.5f);
    // The rival is still in front after the blow, so the car pushes it along. Under nitro the
    // order must reverse with no further loss.
    EXPECT_GT(rival.Position().x, Car().Position().x);

    const float lost = Lost(rival);
    game.Press(Nitro);
    game.Wait(1.5f);
    EXPECT_LT(rival.Position().x, Car().Position().x);
    EXPECT_EQ(Lost(rival), lost);
}

TEST(RamTest, TheSpeedRatioScalesABlow) {
    struct Case {
        float rammer, victim, factor;
    };
    // A ratio of 1.9 still gives 1, so it isn't rounded up. Dividing 30 by 1e-38 overflows a float
    // to infinity, and the factor must still come out as 3.
    for (const Case each :
         {Case{0, 0, 0}, Case{10, 0, 3}, Case{0, 10, 1}, Case{19, 10, 1}, Case{20, -5, 2}, Case{30, 1e-38f, 3}}) {
        EXPECT_EQ(RivalCollis::SpeedDamage(each.rammer, each.victim), each.factor) << each.rammer << " " << each.victim;
    }
}

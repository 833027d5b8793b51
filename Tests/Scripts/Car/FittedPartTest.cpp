/*
 * Compares the car with and without single parts, by writing a part's value into the running car's
 * details. An unfitted part is worth 1, so any value above that should show in the result. Kills,
 * rams and sprints are measured as differences from a reading taken just before, which keeps
 * earlier effects out of the sum.
 */
#include "Tests/Support/Graveyard.h"

using FittedPartTest = Graveyard;

TEST_F(FittedPartTest, NitroComesBackFasterAndWithEachKill) {
    StartWith(0);
    Car().details[PartType::NitroRefill] = 1.5f;
    Car().boost = 0;
    game.Wait(2);
    // Two seconds at 3 a second, times the part's value squared: 2 * 3 * 2.25 = 13.5.
    EXPECT_NEAR(Car().boost, 2 * 3 * 2.25f, 0.2f);

    // No frame passes between the two readings, so the steady refill can't be mistaken for a
    // reward.
    const auto gainFromKill = [&] {
        const auto zombie = Raise(20);
        const float before = Car().boost;
        zombie->ToggleRagdoll(true);
        return Car().boost - before;
    };
    EXPECT_EQ(gainFromKill(), 0);
    Car().details[PartType::NitroPerKill] = 1.2f;
    EXPECT_NEAR(gainFromKill(), 3.6f, 0.001f);
}

TEST_F(FittedPartTest, TheNitroPartAndTheNitroBonusEachPushHarder) {
    // Each sprint starts a new race, so one improvement doesn't carry over into the next. The
    // change has to follow StartWith, which sets up the car anew.
    const auto sprint = [&](const std::function<void()>& improve) {
        StartWith(0);
        improve();
        game.Press(Gas);
        game.Wait(6);
        game.Press(Nitro);
        return MeanSpeed(3);
    };
    const float plain = sprint([] {});
    EXPECT_GT(sprint([] { Car().details[PartType::NitroPush] = 1.5f; }), plain + 1);
    EXPECT_GT(sprint([] {
                  for (int part = 0; part < 3; ++part) ExtraBonus::instance->GetChant(ExtraBonusKind::Nitro);
              }),
              plain + 0.5f);
}

TEST_F(FittedPartTest, TheRamPartAndTheRocketPartAddToTheDamageDealt) {
    StartWith(0);
    Car().details[PartType::Ram] = 1.5f;
    const AI& rival = Park(20);
    game.Press(Gas);
    ASSERT_TRUE(game.WaitUntil([&] { return rival.curHealth < rival.maxHealth; }, 5));
    // The part doubles the usual 90 of a ram to 180.
    EXPECT_EQ(rival.maxHealth - rival.curHealth, 2 * 90 * Car().rivalDamage);

    Car().details[PartType::RocketSlow] = 1.2f;
    Car().curHealth = Car().maxHealth / 2;
    // The ram has already cost the rival health, so the loss is counted from here. The blow of 10
    // has to arrive as 16.
    const float before = rival.curHealth;
    Rival().TakeDamage(10);
    EXPECT_NEAR(before - rival.curHealth, 16 * Car().rivalDamage, 0.01f);
}

/*
 * Collects bonus parts and follows the bonuses they start, from the first part to the end of the
 * effect. Earn takes enough parts of one kind to set its bonus off, after which numBuster tells
 * whether it is running. A kind counts its parts separately, so bonuses can overlap, and the tests
 * time their waits by timeBonus.
 */
#include "Engine/Graphics/Particles.h"
#include "Scenes/Templates/Pickups.h"
#include "Scripts/Game/Progress.h"
#include "Tests/Support/Graveyard.h"

class ExtraBonusTest : public Graveyard {
protected:
    static ExtraBonus& Bonus() { return *ExtraBonus::instance; }

    void Earn(int kind) {
        // Exactly one set is taken, because a further part during the bonus is a case of its own.
        for (int part = 0; part < ExtraBonus::PartsPerBonus; ++part) Take(Pickups::Part(kind));
    }
};

TEST_F(ExtraBonusTest, TheMagnetDrawsInPartsThatTheCarWouldMiss) {
    StartWith(0);
    game.Press(Gas);
    game.Wait(5);
    Put(Pickups::Part(ExtraBonusKind::Nitro), 20, 4.2f);
    // This part hangs too high even for the magnet, so the count must stop at 1 and not reach 2.
    Put(Pickups::Part(ExtraBonusKind::Nitro), 25, 7);
    game.Wait(3);
    EXPECT_EQ(Bonus().kinds[ExtraBonusKind::Nitro].count, 1);
}

TEST_F(ExtraBonusTest, ThreePartsRunABonusWhichIgnoresMoreAndThenStartsOver) {
    constexpr int Armour = ExtraBonusKind::Armour;
    StartWith(0);
    const ExtraBonus::Kind& kind = Bonus().kinds[Armour];
    for (int round = 0; round < 2; ++round) {
        // Full health at the start of each round makes the loss below that of a single blow. The
        // armour lets 10 of 100 points through.
        Car().curHealth = Car().maxHealth;
        Earn(Armour);
        EXPECT_EQ(Bonus().noticeText->Shown(), "REINFORCED ARMOR");
        Car().TakeDamage(100);
        EXPECT_NEAR(HealthLost(), 10, 0.01f);

        // The extra part must neither lengthen the bonus nor count towards the next: it still ends
        // on time and the count is 0.
        Take(Pickups::Part(Armour));
        game.Wait(Bonus().timeBonus - 1);
        EXPECT_TRUE(Bonus().numBuster[Armour] && kind.extra->IsActive());
        game.Wait(1);
        EXPECT_FALSE(Bonus().numBuster[Armour] || kind.extra->IsActive());
        EXPECT_EQ(kind.count, 0);
        EXPECT_TRUE(kind.chantImg.back()->IsEnabled());
    }
}

TEST_F(ExtraBonusTest, DeathRocketsBeepAndHitTenTimesAsHard) {
    StartWith(0);
    AI& rival = Park(20);
    // The rocket deals 2500 instead of the usual 250, so the rival gets enough health to survive
    // and show the full loss.
    rival.curHealth = rival.maxHealth = 10000;
    Earn(ExtraBonusKind::Rockets);
    game.Tap("CarManager::StartRocket");
    game.Wait(2);
    EXPECT_EQ(rival.maxHealth - rival.curHealth, 2500 * Car().rivalDamage);
    const auto beep = GameManager::instance->gameSounds[GameSound::RocketBeep];
    EXPECT_TRUE(beep->IsPlaying());
    game.Wait(Bonus().timeBonus);
    EXPECT_FALSE(beep->IsPlaying());
}

TEST_F(ExtraBonusTest, BonusesRunTogetherAndAllFourInOneRaceAreAnAchievement) {
    StartWith(0);
    for (int kind = 0; kind < ExtraBonusKind::Count; ++kind) {
        // Checked before each bonus, so that three of the four can't already earn the achievement.
        EXPECT_EQ(Progress::Counter(Achiev::AllSuperBonuses), 0);
        Earn(kind);
    }
    EXPECT_EQ(Progress::Counter(Achiev::AllSuperBonuses), 1);
    for (int kind = 0; kind < ExtraBonusKind::Count; ++kind) {
        EXPECT_TRUE(Bonus().numBuster[kind]);
        // The four bonuses are running, but of these effects on the car just the one for piercing
        // bullets plays.
        EXPECT_EQ(Car().Effect(CarController::RunningBonuses, kind)->IsPlaying(),
                  kind == ExtraBonusKind::PiercingBullets);
    }
}

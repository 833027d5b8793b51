/*
 * Brings the car to the edge of destruction and beyond, and checks the shield, the smoke, the paid
 * revival and the finish. Health is set through TakeDamage and not written directly, so that
 * smoke, shield and wreck react as they do in a race. The finish tests move the car over the line
 * before, during or after a wreck, since the end of the race has to win over a rescue.
 */
#include "Scripts/Game/Progress.h"
#include "Tests/Support/ProvingGround.h"

class CarWreckTest : public ProvingGround {
protected:
    static constexpr const char* GemRevive = "CarManager::RecCarCryst";

    // TakeDamage multiplies by the car's damage, so the wanted loss is divided by it first. Going
    // from 1000 to a quarter at a damage of 2 asks for 375 and loses 750. A share of -1 overshoots
    // zero by a full bar and surely wrecks the car.
    static void HurtTo(float share) { Car().TakeDamage((Car().curHealth - share * Car().maxHealth) / Car().damage); }
    static void CrossTheLine() { Car().node->SetPosition({GameManager::instance->FinishX() + 5, 200}); }
};

TEST_F(CarWreckTest, TheShieldRisesOnceBelowAFifthOfHealth) {
    Start();
    Car().details[PartType::Shield] = 1.2f;
    HurtTo(0.25f);
    EXPECT_TRUE(Car().smokeLight->IsPlaying());
    EXPECT_FALSE(Car().shield->IsActive());

    HurtTo(0.15f);
    EXPECT_TRUE(Car().smokeDark->IsPlaying());
    game.Wait(5.9f);
    // At 5.9 seconds the shield still takes the whole blow and health stays at 0.15. Just after
    // six seconds the same blow counts, and the shield doesn't rise a second time.
    HurtTo(0.1f);
    EXPECT_NEAR(Car().curHealth / Car().maxHealth, 0.15f, 0.001f);

    game.Wait(0.2f);
    HurtTo(0.1f);
    EXPECT_NEAR(Car().curHealth / Car().maxHealth, 0.1f, 0.001f);
    EXPECT_FALSE(Car().shield->IsActive());
}

TEST_F(CarWreckTest, AFallRespawnsPastThePitAndALaterWreckRevivesInPlace) {
    // The gems are stored before the race begins and have to pay for both revivals.
    Start({.level = 2}, [] { Stored::Gems.Set(60); });
    const Vec2 respawn = Car().Position() + Vec2(50, 0.5f);
    SpawnPit(Car().Position() + Vec2(6, 0), respawn);
    HurtTo(0.3f);
    game.Press(Gas);
    game.Await(GemRevive, 5);
    // With the gas released, the revived car is still near the respawn point when its position is
    // checked.
    game.Release(Gas);
    game.Tap(GemRevive);
    EXPECT_NEAR(Car().Position().x, respawn.x, 1);
    EXPECT_FALSE(Car().smokeLight->IsPlaying()) << "the repaired car smokes on";

    game.Press(Gas);
    EXPECT_GT(MeanSpeed(4), 6) << "the front wheel is free again";
    HurtTo(-1);
    game.Await(GemRevive, 3);
    // The place is noted only when the offer appears, because a wreck may roll on until then.
    const float x = Car().Position().x;
    game.Tap(GemRevive);
    EXPECT_NEAR(Car().Position().x, x, 1);
    EXPECT_EQ(Car().curHealth, Car().maxHealth);
}

TEST_F(CarWreckTest, ReachingTheFinishCancelsAPendingOrOpenRescue) {
    // Half a second catches the rescue while it is pending, 2.5 seconds once its window may be
    // open.
    for (const float wreckedFor : {0.5f, 2.5f}) {
        Start();
        HurtTo(-1);
        game.Wait(wreckedFor);
        CrossTheLine();
        game.Wait(0.1f);
        const auto isRescuing = [] { return Car().isWaiting || GameManager::instance->recWin->IsActive(); };
        EXPECT_FALSE(game.WaitUntil(isRescuing, 4));
        EXPECT_TRUE(GameManager::instance->isEndRace);
        EXPECT_EQ(Progress::Counter(Achiev::NoWreck), 0);
    }
}

TEST_F(CarWreckTest, TheFinishShowsOneTitleAndNoWreckFollowsIt) {
    Start();
    // The regular check of places is cancelled first, so that the place set by hand lasts until
    // the finish.
    RaceManager::instance->CancelCheckPlace();
    RaceManager::instance->place = 1;
    CrossTheLine();
    game.Wait(0.1f);
    HurtTo(-1);
    game.Wait(4);
    EXPECT_FALSE(Car().isWaiting);
    EXPECT_FALSE(GameManager::instance->finishTitle[1]->IsActive());
    EXPECT_EQ(GameManager::instance->resultTitle->Shown(), "VICTORY!");
    EXPECT_EQ(Progress::Counter(Achiev::NoWreck), 1);
    EXPECT_EQ(Progress::Counter(Achiev::CleanRace), 1);
}

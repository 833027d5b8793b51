#include "Engine/Ui/Image.h"
#include "Scripts/Game/Progress.h"
#include "Tests/Support/ProvingGround.h"

using RivalTest = ProvingGround;

TEST_F(RivalTest, TheRubberBandHoldsBackALeaderAndSpursAStraggler) {
    Start({.level = 0});
    const AI &leader = Park(31, 0), &near = Park(-39, 1), &straggler = Park(-41, 2);
    game.Frame();
    EXPECT_FLOAT_EQ(leader.maxSpeed, leader.startSpeed * 0.85f * 0.15f);
    EXPECT_FLOAT_EQ(near.maxSpeed, near.startSpeed * 0.85f);
    EXPECT_FLOAT_EQ(straggler.maxSpeed, straggler.startSpeed * 0.85f * 1.8f);
}

TEST_F(RivalTest, SmokeFollowsOneHitLateAndEachWreckCountsOnce) {
    Start();
    AI& rival = Rival();
    rival.TakeDamage(rival.maxHealth * 0.9f / Car().rivalDamage);
    EXPECT_FALSE(rival.smokeDark->IsPlaying());
    EXPECT_NEAR(rival.healthFill->fill, 0.1f, 0.001f);
    rival.TakeDamage(1);
    EXPECT_TRUE(rival.smokeDark->IsPlaying());

    for (const size_t slot : {0, 0, 1, 2}) {
        EXPECT_EQ(Progress::Counter(Achiev::ThreeRivalsWrecked), 0);
        Rival(slot).TakeDamage(1e6f);
    }
    EXPECT_EQ(Progress::Counter(Achiev::RivalsWrecked), 3);
    EXPECT_EQ(Progress::Counter(Achiev::ThreeRivalsWrecked), 1);
    EXPECT_TRUE(Scene::FindTagged(Tag::Rival).empty());
}

TEST_F(RivalTest, AnOverturnedRivalIsPutBackOnItsWheelsButAWreckIsNot) {
    Start();
    for (const size_t slot : {0, 1}) {
        AI& rival = Park(-10 - 10 * float(slot), slot);
        rival.node->SetAngle(180);
        rival.node->SetPosition(rival.Position() + Vec2(0, 0.5f));
        rival.isStartRace = rival.isGasPush = true;
    }
    Rival(1).TakeDamage(1e6f);
    EXPECT_TRUE(game.WaitUntil([] { return Rival(0).Position().y > 10; }, 2.2f));
    EXPECT_NEAR(SignedAngle(Rival(0).node->Angle()), 0, 5);
    game.Wait(5);
    EXPECT_GT(std::abs(SignedAngle(Rival(1).node->Angle())), 120);
}

TEST_F(RivalTest, NobodyIsHurtOrPushedOnAnyGrid) {
    for (const int level : {0, 3, 8, 14, 20, 27, 32, 34}) {
        SCOPED_TRACE(level);
        Enter({.level = level, .car = 12});
        const float x = Rival().Position().x;
        game.Wait(2.3f);
        EXPECT_NEAR(Car().Position().x, 0, 0.1f);
        EXPECT_NEAR(Rival().Position().x, x, 0.1f);
        EXPECT_EQ(Car().curHealth, Car().maxHealth);
        for (const auto& rival : RaceManager::instance->curRivals) {
            EXPECT_EQ(rival->curHealth, rival->maxHealth);
            EXPECT_LT(glm::length(rival->rb->Velocity()), 0.05f);
        }
    }
}

TEST_F(RivalTest, EveryPitPutsARivalBackAtItsRespawnPoint) {
    Start();
    const AI& rival = Park(20);
    for (int fall = 0; fall < 2; ++fall) {
        const Vec2 respawn = rival.Position() + Vec2(50, 0);
        SpawnPit(rival.Position(), respawn);
        game.Wait(0.4f);
        EXPECT_LT(rival.Position().x, respawn.x - 40);
        game.Wait(0.3f);
        EXPECT_NEAR(rival.Position().x, respawn.x, 0.5f);
    }
    EXPECT_FALSE(Car().isWaiting);
}

TEST_F(RivalTest, RivalsPullUpBeforeTheTrackEnds) {
    const RacePlan plan{.level = 3};
    Enter(plan);
    DriveRace(game, plan);
    game.Wait(60);
    EXPECT_LT(Rival().Position().x, GameManager::instance->FinishX() + 150);
    EXPECT_LT(glm::length(Rival().rb->Velocity()), 1);
}

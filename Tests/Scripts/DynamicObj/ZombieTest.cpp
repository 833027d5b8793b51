/*
 * Follows zombies from being built in front of the car to being cleared behind it, and checks
 * kills, streaks and the strength of their joints. Some tests let the car drive into them; others
 * call the trigger or the ragdoll switch directly to set off one event at a chosen moment. The
 * joint tests install an observer that gathers the worst values over all frames, and judge them at
 * the end. Kill counters are shared by the whole race, so a zombie counted twice shows up at once.
 */
#include "Engine/Physics/Joints.h"
#include "Scenes/Templates/Pickups.h"
#include "Scripts/DynamicObj/ZombieFall.h"
#include "Scripts/Game/Progress.h"
#include "Tests/Support/Graveyard.h"

class ZombieTest : public Graveyard {
protected:
    /// Notes, after each frame, how far any joint has been pulled apart and how fast any limb has flown.
    void WatchLimbs() {
        // The observer holds this fixture's address and writes to its fields, so the fixture has
        // to outlive its use.
        game.observer = [this] {
            for (const auto& zombie : Scene::Root()->Collect<Ragdoll>()) {
                for (const auto& joint : zombie->joints) {
                    // A joint may be missing, for instance after a limb has been torn off.
                    if (!joint) continue;
                    // try_emplace stores a joint's position when it is first seen and afterwards
                    // returns that stored value. The first frame therefore measures a gap of 0,
                    // and later ones the drift from it.
                    const Vec2 socket = joint->node->LocalPosition();
                    widestGap = std::max(
                        widestGap, glm::distance(socket, sockets.try_emplace(joint->Serial(), socket).first->second));
                    topSpeed = std::max(topSpeed, glm::length(joint->Get<Body>()->Velocity()));
                }
            }
        };
    }

    float widestGap = 0, topSpeed = 0;
    std::map<uint64_t, Vec2> sockets;
};

TEST_F(ZombieTest, AZombieIsBuiltNearTheCarCountsOnceAndIsClearedBehindIt) {
    StartWith(0);
    const Ref<Node> site = Put(Zombies::Standing({.kind = 3}), 40);
    game.Wait(1);
    // Hidden nodes are searched too, so a zombie built early and merely switched off would also
    // fail. At 40 it is too far away; it must appear at about 28.
    EXPECT_FALSE(site->GetBelow<Ragdoll>(Hidden::Include));

    game.Press(Gas);
    ASSERT_TRUE(game.WaitUntil([&] { return bool(site->GetBelow<Ragdoll>()); }, 5));
    EXPECT_NEAR(site->Position().x - Car().Position().x, 28, 0.5f);
    const auto zombie = site->GetBelow<Ragdoll>();
    ASSERT_TRUE(game.WaitUntil([&] { return zombie->isDead; }, 5));
    EXPECT_FALSE(zombie->itemPart->GetAbove<Ragdoll>());

    // The dead zombie is hit again in three ways: as shot, by the switch and by the car's touch.
    // Kills, streak and health loss must all stay as after the first hit.
    zombie->isShot = true;
    zombie->ToggleRagdoll(true);
    zombie->OnTriggerBegin(*Car().Get<Collider>());
    game.Wait(0.1f);
    EXPECT_EQ(Ragdoll::raceKillCount, 1);
    EXPECT_EQ(Progress::Counter(Achiev::Zombies), 1);
    EXPECT_EQ(GameManager::countSucKill, 1);
    EXPECT_NEAR(HealthLost(), 25, 0.01f);
    EXPECT_TRUE(Ragdoll::isDirty);
    // The gas is still pressed, so the car leaves the body behind and it has to be removed.
    EXPECT_TRUE(game.WaitUntil([&] { return !zombie->node->IsLive(); }, 6));
}

TEST_F(ZombieTest, ACrowdSlowsAStockCarButNeverStopsItAndNoRagdollComesApart) {
    // The stored best of 75 must survive a race with 46 kills. Adding them up would give 121, and
    // overwriting would give 46.
    StartWith(0, [] { Stored::Achiev(int(Achiev::ZombiesInOneRace)).Set(75); });
    // Without damage the crowd can't wreck the car, so it is slowed by the collisions alone.
    Car().damage = 0;
    game.Press(Gas);
    game.Wait(6);
    const float cruise = MeanSpeed(1);
    PutCrowd(35, 46);
    WatchLimbs();
    // A standstill ends the loop below as well, so a blocked car fails the speed check and doesn't
    // hang the test.
    float slowest = cruise;
    while (Ragdoll::raceKillCount < 46 && slowest > 0) slowest = std::min(slowest, MeanSpeed(0.2f));
    game.Wait(2);
    EXPECT_LT(slowest, 0.9f * cruise);
    EXPECT_GT(slowest, 0.45f * cruise);
    EXPECT_LT(widestGap, 0.05f);
    EXPECT_LT(topSpeed, 70);
    EXPECT_EQ(Progress::Counter(Achiev::ZombiesInOneRace), 75);
}

TEST_F(ZombieTest, RagdollsHoldTogetherThroughShotsBlastsAndChangesOfSize) {
    StartWith(0);
    PutCrowd(12, Ragdoll::KindCount, 0.6f);
    game.Wait(0.4f);
    const auto effects = Pickups::RandomEffects();
    const auto zombies = Scene::Root()->Collect<Ragdoll>();
    WatchLimbs();
    // Growth starts before the zombies fall, so their ragdolls are released at a changed size.
    effects[2]->Use();
    game.Wait(0.1f);
    for (const auto& zombie : zombies) {
        (zombie->id % 2 ? zombie->isShot : zombie->isBoom) = true;
        // Odd ids fall to a shot and even ones to a blast, so both kinds of push act on the
        // joints.
        zombie->ToggleRagdoll(true);
    }
    for (const auto& effect : {effects[3], effects[2], effects[3]}) {
        game.Wait(0.5f);
        const Vec2 before = zombies.back()->spine1->Position();
        effect->Use();
        // A change of size must leave the spine where it is. If it moved the body, the joints
        // would be jerked along.
        EXPECT_LT(glm::distance(zombies.back()->spine1->Position(), before), 0.01f);
        game.Wait(0.5f);
        effect->CancelUse();
    }
    game.Wait(3);
    EXPECT_LT(widestGap, 0.05f);
    EXPECT_LT(topSpeed, 70);
    // After three seconds each spine lies between -0.3 and 1.3, neither sunk through the road nor
    // flung into the air.
    for (const auto& zombie : zombies) EXPECT_NEAR(zombie->spine1->Position().y, 0.5f, 0.8f) << zombie->id;
}

TEST_F(ZombieTest, TheThirdQuickKillIsAnnouncedAndAPauseEndsTheStreak) {
    StartWith(0);
    Ragdoll::isLimitShit = true;
    // Touching the car's collider by hand kills at once, so the kills follow each other without
    // any time passing.
    const auto kill = [&] {
        Raise(20)->OnTriggerBegin(*Car().Get<Collider>());
        return GameManager::countSucKill;
    };
    kill();
    kill();
    EXPECT_EQ(Banner(), "");
    kill();
    EXPECT_EQ(Banner(), "COMBO X3");
    game.Wait(1.5f);
    // After 1.5 seconds the streak is over and the fourth kill counts as 1, not 4.
    EXPECT_EQ(kill(), 1);
}

TEST_F(ZombieTest, TheWalkerWalksAndAZombieWithoutASpineCanStillBeBlownUp) {
    StartWith(0);
    const auto walker = Raise(20, Ragdoll::WalkerKind);
    const Vec2 from = walker->Position();
    game.Wait(2);
    // It covers 4 in two seconds towards the car, which is 2 a second.
    EXPECT_NEAR(walker->Position().x, from.x - 4, 0.1f);
    EXPECT_NEAR(walker->Position().y, 0, 0.1f);

    walker->spine1 = {};
    // Running the set-up again makes the zombie prepare itself without a spine. The blast must
    // still be handled, as the cleared isBoom shows.
    walker->OnCreate();
    walker->isBoom = true;
    walker->ToggleRagdoll(true);
    game.Wait(0.1f);
    EXPECT_FALSE(walker->isBoom);
    EXPECT_EQ(GameManager::countSucKill, 0);
}

TEST_F(ZombieTest, ARivalBowlsTheBystanderOverWithoutKillingIt) {
    StartWith(0);
    const Ref<Node> site = Put(Zombies::Toppling({}), 20);
    game.Wait(0.3f);
    // The rival is put right where the bystander stands, so they touch at once. The zombie lies at
    // -86 degrees after 0.6 seconds and is upright again 1.6 seconds later.
    Park(20);
    game.Wait(0.6f);
    const auto zombie = site->GetBelow<Ragdoll>();
    EXPECT_NEAR(SignedAngle(zombie->node->Angle()), -86, 1);
    game.Wait(1.6f);
    EXPECT_NEAR(SignedAngle(zombie->node->Angle()), 0, 1);
    EXPECT_FALSE(site->GetBelow<ZombieFall>()->isFall || zombie->isDead);
}

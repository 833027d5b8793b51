/*
 * Drives a car or a rival into crates, planks, bricks and barrels and checks what breaks, what it
 * costs in health and which counters move. Objects are set at a distance ahead of the car, so
 * their order along the road decides the order of events. A break feeds several counts at once:
 * the static count of the race, the achievements and the current task.
 */
#include "Scenes/Templates/Destructibles.h"

#include "Engine/Physics/Physics.h"
#include "Scripts/Car/Saw.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Map/BarrelDestroy.h"
#include "Scripts/Map/BoxPiece.h"
#include "Scripts/Map/DestroyObj.h"
#include "Scripts/Menu/Profile/Tasks.h"
#include "Tests/Support/Graveyard.h"

using namespace Destructibles;

namespace {

class DestructiblesTest : public Graveyard {
protected:
    void SetUp() override { StartWith(0); }

    // Puts the centre at half the object's height plus a small gap, so it starts just clear of the
    // ground: a height of 1 gives 0.52. Any lift comes on top.
    static Ref<Node> Stand(const Kind& kind, float ahead, float lift = 0) {
        return Put(kind.build, ahead, kind.size.y / 2 + 0.02f + lift);
    }

    static void SetTask(TaskKind kind) {
        Tasks& tasks = *Tasks::instance;
        // Leaves this as the only current task. The entry points into the task list, so the kind
        // has to be present there.
        tasks.curTasks = {&*std::ranges::find(tasks.tasks, int(kind), &TaskClass::id)};
    }

    // The gas stays pressed afterwards, so a test that wants the car to slow down has to release
    // it itself.
    bool DriveUntil(const std::function<bool()>& done) {
        game.Press(Gas);
        return game.WaitUntil(done, 8);
    }
};

}  // namespace

TEST_F(DestructiblesTest, EachCrateHurtsAndCountsOnceAndPlanksOnlyHurt) {
    SetTask(TaskKind::Objects);
    Stored::TotalDestroy.Set(10);
    for (const float ahead : {15.f, 25.f, 35.f}) Stand(Crate, ahead);
    const Ref<DestroyPlank> plank = Stand(Hurdle, 45)->GetBelow<DestroyPlank>();
    ASSERT_TRUE(DriveUntil([&] { return !plank; }));

    // Three crates and one plank cost 3 each. The plank is missing from the counts of 3 below, and
    // the total of 13 goes on from the stored 10.
    EXPECT_NEAR(HealthLost(), 4 * 3, 0.01f);
    EXPECT_EQ(DestroyObj::countBox, 3);
    EXPECT_EQ(Progress::Counter(Achiev::ObjectsInOneRace), 3);
    EXPECT_EQ(Progress::Counter(Achiev::Objects), 13);
    EXPECT_EQ(Stored::Task(int(TaskKind::Objects)).Get(), 3);
}

TEST_F(DestructiblesTest, SeveralContactsInOneStepBreakACrateOnce) {
    // At 60 units the crate is out of reach for the first second, which only serves to gather
    // speed. The contacts are then reported by hand, one per collider and with no frame between
    // them, and only the first may count.
    const Ref<DestroyObj> crate = Stand(Crate, 60)->Get<DestroyObj>();
    game.Press(Gas);
    game.Wait(1);
    for (const auto& collider : Car().node->Collect<Collider>()) crate->OnContactBegin(*collider);
    EXPECT_EQ(DestroyObj::countBox, 1);
    EXPECT_NEAR(HealthLost(), 3, 0.01f);
}

TEST_F(DestructiblesTest, ACarThatIsTooSlowOnlyPushesACrate) {
    const Ref<Node> crate = Stand(Crate, 4);
    // Raises the speed needed to break it beyond what the car gains over 4 units.
    crate->Get<DestroyObj>()->destrSpeed = 30;
    const float start = crate->Position().x;
    // Should the crate break after all, the first half of the condition stays false and the wait
    // fails, without touching a destroyed node.
    EXPECT_TRUE(DriveUntil([&] { return crate && crate->Position().x > start + 1; }));
    EXPECT_EQ(HealthLost(), 0);
}

TEST_F(DestructiblesTest, TheSawBreaksCratesPlanksAndBarrelsThatItMeetsFastEnough) {
    constexpr int Reaper = 10;
    constexpr float Raised = 0.3f;
    StartWith(Reaper);
    // The edge passes just over a crate on level ground.
    const Ref<Node> crate = Stand(Crate, 12, Raised), tooSlow = Stand(Crate, 36, Raised);
    // Held in the air as static bodies, since they would otherwise drop below the edge before the
    // car arrives.
    for (const Ref<Node>& held : {crate, tooSlow}) held->Get<Body>()->SetType(BodyType::Static);
    tooSlow->Get<DestroyObj>()->destrSpeed = 1000;
    const Ref<Node> plank = Stand(Hurdle, 20)->GetBelow<DestroyPlank>()->node, barrel = Stand(Barrel, 28);
    const Ref<Node> beyond = Stand(Crate, 70);
    // Only the saw's edge can meet them; the last crate meets the body.
    const Ref<Collider> edge = Scene::Find<Saw>()->Get<Collider>();
    // The body passes through these four, so a break can come only from the edge. The last crate
    // is left out, and its end tells that the car has passed all the others.
    for (const Ref<Node>& thing : {crate, plank, barrel, tooSlow}) {
        for (const auto& part : Car().node->Collect<Collider>()) {
            if (part != edge) Physics::IgnoreCollision(*thing->Get<Collider>(), *part);
        }
    }
    ASSERT_TRUE(DriveUntil([&] { return !beyond; }));

    EXPECT_FALSE(crate || plank || barrel);
    EXPECT_TRUE(tooSlow);
    EXPECT_EQ(DestroyObj::countBox, 2);
    EXPECT_EQ(BarrelDestroy::countBarrel, 1);
    // The two crates and the plank cost 3 each, and the barrel costs nothing.
    EXPECT_NEAR(HealthLost(), 3 * 3, 0.01f);
}

TEST_F(DestructiblesTest, ARivalBreaksCratesWithoutCountingAndPassesThroughBarrels) {
    AI& rival = Park(8);
    // The barrel stands before the crate on the rival's way, so once the crate is gone the rival
    // has already been through the barrel.
    const Ref<Node> barrel = Stand(Barrel, 16), crate = Stand(Crate, 22);
    rival.isStartRace = rival.isGasPush = true;
    ASSERT_TRUE(game.WaitUntil([&] { return !crate; }, 8));
    EXPECT_TRUE(barrel);
    EXPECT_EQ(DestroyObj::countBox + BarrelDestroy::countBarrel + Stored::TotalDestroy.Get(), 0);
}

TEST_F(DestructiblesTest, BricksBreakWhereTheyLandAndTheirDebrisVanishes) {
    // Both fall from the same height, and only the bricks break on landing. They count as a box
    // although no car touched them.
    const Ref<Node> bricks = Stand(BrickBox, 10, 2), crate = Stand(Crate, 14, 2);
    game.Wait(1);
    EXPECT_FALSE(bricks);
    EXPECT_TRUE(crate);
    EXPECT_EQ(DestroyObj::countBox, 1);
    EXPECT_FALSE(Scene::Root()->Collect<BoxPiece>().empty());
    game.Wait(BoxPiece::Life);
    EXPECT_TRUE(Scene::Root()->Collect<BoxPiece>().empty());
}

TEST_F(DestructiblesTest, BarrelsChainAndThrowCratesAndZombies) {
    SetTask(TaskKind::Barrels);
    // The barrels stand 2.5 units apart, from 6 to 23.5. Each sets off the next, while the one at
    // 45 is 21.5 beyond the last and has to survive.
    for (int index = 0; index < 8; ++index) Stand(Barrel, 6 + 2.5f * float(index));
    const Ref<Node> crate = Stand(Crate, 25), beyondReach = Stand(Barrel, 45);
    const Ref<Ragdoll> zombie = Raise(22);
    const float standing = zombie->rbs[0]->node->Position().x;

    ASSERT_TRUE(DriveUntil([] { return BarrelDestroy::countBarrel > 0; }));
    game.Release(Gas);
    game.Wait(0.35f);
    // The chain takes time: after 0.35 seconds three or four barrels are gone, too few for the
    // achievement, and 0.8 seconds later all eight are.
    EXPECT_THAT(BarrelDestroy::countBarrel, testing::AllOf(testing::Ge(3), testing::Le(4)));
    EXPECT_EQ(Progress::Counter(Achiev::SevenBarrels), 0);
    game.Wait(0.8f);

    EXPECT_EQ(BarrelDestroy::countBarrel, 8);
    EXPECT_EQ(Progress::Counter(Achiev::SevenBarrels), 1);
    EXPECT_EQ(Progress::Counter(Achiev::Barrels), 8);
    EXPECT_EQ(Stored::Task(int(TaskKind::Barrels)).Get(), 8);
    EXPECT_TRUE(beyondReach);
    EXPECT_FALSE(crate);
    EXPECT_TRUE(BoxPiece::isExplode);
    EXPECT_EQ(DestroyObj::countBox, 1);
    EXPECT_EQ(Ragdoll::raceKillCount, 1);
    EXPECT_GT(zombie->rbs[0]->node->Position().x, standing + 2);
    EXPECT_EQ(HealthLost(), 0);
}

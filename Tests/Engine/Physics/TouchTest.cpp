/*
 * Checks that contacts and overlaps are reported exactly once at each end, whatever happens to the
 * colliders in between. Each test places a few things, moves or alters them, runs some frames and
 * compares the text gathered by their logs, where the order of entries counts as much as their
 * number. Loops over several cases call SetUp again, so that each case starts in a freshly
 * launched, empty scene.
 */
#include "Tests/Engine/Physics/PhysicsTest.h"

namespace {

using TouchTest = PhysicsTest;
using enum BodyType;
using enum Contact;

// The ball crosses dozens of half-unit edges, which must count as one touch of the ground, and
// neither scaling nor freezing the rotation may restart it. The sensor has no body of its own, so
// its overlap also shows in the ball's log. Being wider than the ball, it begins first and ends
// last.
TEST_F(TouchTest, RollingAlongAChainBeginsAndEndsOnce) {
    AddGround();
    const Thing ball = Add("ball", {0, 0.6f});
    const Thing sensor = Add("sensor", {}, {}, Trigger, ball.node, CircleShape{0.7f});
    ball.body->SetVelocity({20, 0});
    Wait(2);
    ball.node->SetLocalScale(1.1f);
    ball.body->FreezeRotation(true);
    Wait(1);
    EXPECT_GT(ball.node->Position().x, 30);
    ball.body->SetVelocity({0, 10});
    Wait(0.5f);
    EXPECT_EQ(sensor.log->text, "(ground)ground");
    EXPECT_EQ(ball.log->text, "(ground+ground-ground)ground");
}

TEST_F(TouchTest, AMovedTriggerMeetsEveryKindOfCollider) {
    using Type = std::optional<BodyType>;
    for (const Type moverType : {Type(), Type(Kinematic)}) {
        for (const Type targetType : {Type(), Type(Static), Type(Kinematic), Type(Dynamic)}) {
            for (const Contact contact : {Solid, Trigger}) {
                SetUp();
                const Thing mover = Add("mover", {-4, 0}, moverType, Trigger);
                const Thing target = Add("target", {}, targetType, contact);
                if (target.body) target.body->SetGravityScale(0);
                // A disabled log still hears of triggers: the text expected below includes the
                // target's own entries.
                target.log->SetEnabled(false);
                Wait(1);
                // 80 frames of 0.1 carry the mover from x = -4 to 4, right through the target and
                // out on the far side.
                for (int frame = 0; frame < 80; ++frame) {
                    mover.node->SetPosition(mover.node->Position() + Vec2(0.1f, 0));
                    runtime->Frame(1.f / 60);
                }
                EXPECT_EQ(mover.log->text + target.log->text, "(target)target(mover)mover");
            }
        }
    }
}

TEST_F(TouchTest, EveryWayOfPartingEndsATouch) {
    const std::function<void(Thing)> partings[] = {
        [](Thing ball) { ball.collider->SetEnabled(false); },
        [](Thing ball) { ball.body->SetEnabled(false); },
        [](Thing ball) { ball.node->SetActive(false); },
        [](Thing ball) {
            ball.node->SetPosition({0, 50});
        },
        [](Thing ball) { ball.node->SetLayer(31); },
        [](Thing ball) { Scene::Destroy(ball.node); },
        [](Thing) { Physics::IgnoreLayers(24, 18, true); },
        [](Thing ball) { Physics::IgnoreCollision(*ball.collider, *Scene::Find<Collider>()); },
    };
    for (const auto& part : partings) {
        for (const Contact contact : {Solid, Trigger}) {
            SCOPED_TRACE(&part - partings);
            // Launching anew also has to clear ignored layers: one parting ignores 24 with 18, and
            // the runs after it need that pair to touch again.
            SetUp();
            const Thing post = Add("post", {}, {}, contact), ball = Add("ball", {0, 0.9f});
            post.node->SetLayer(18);
            ball.node->SetLayer(24);
            ball.body->SetGravityScale(0);
            // With this pair ignored beforehand, moving the ball to layer 31 is a parting in
            // itself. The pair 2 and 8 concerns neither thing and must change nothing.
            Physics::IgnoreLayers(18, 31, true);
            Physics::IgnoreLayers(2, 8, true);
            Wait(1);
            part(ball);
            NextFrame();
            EXPECT_EQ(post.log->text, contact == Solid ? "+ball-ball" : "(ball)ball");
        }
    }
}

TEST_F(TouchTest, AnOverlapBeginsWhenItIsAllowedAgain) {
    const Thing zone = Add("zone", {}, {}, Trigger), post = Add("post", {}, Kinematic);
    post.node->SetLayer(20);
    post.collider->SetEnabled(false);
    NextFrame();
    post.collider->SetEnabled(true);
    // The three rounds in turn begin the overlap, end it and begin it again, though neither thing
    // moves.
    for (const bool isIgnored : {false, true, false}) {
        Physics::IgnoreLayers(0, 20, isIgnored);
        NextFrame();
    }
    EXPECT_EQ(zone.log->text, "(post)post(post");
    EXPECT_TRUE(Physics::OverlapsCircle({3.4f, 0}, 3, 1u << 20));
    // The centre is about 4.24 from the post, out of reach for a radius of 3, although the two
    // bounding boxes overlap.
    EXPECT_FALSE(Physics::OverlapsCircle({3, 3}, 3, 1u << 20));
    EXPECT_FALSE(Physics::OverlapsCircle({}, 3, 1u << 4));
}

TEST_F(TouchTest, ATriggerThatChangesLayerIsFoundOnItsNewOne) {
    const Thing zone = Add("zone", {}, {}, Trigger), ball = Add("ball", {-3, 0});
    zone.node->SetLayer(21);
    Physics::IgnoreLayers(21, 0, true);
    ball.body->SetGravityScale(0);
    ball.body->SetVelocity({2, 0});
    Wait(0.2f);
    // After 0.2 s the ball is at x = -2.6, still short of the zone, so the overlap can begin on
    // the new layer. The queries below must see the change without a frame in between.
    zone.node->SetLayer(22);
    EXPECT_TRUE(Physics::OverlapsCircle({}, 1, 1u << 22));
    EXPECT_FALSE(Physics::OverlapsCircle({}, 1, 1u << 21));
    Wait(2);
    EXPECT_EQ(zone.log->text, "(ball)ball");
}

TEST_F(TouchTest, TriggersEnteredTogetherEachBeginAndEndOnce) {
    const Thing first = Add("first", {0, 0.6f}, {}, Trigger), second = Add("second", {0, -0.6f}, {}, Trigger);
    const Thing ball = Add("ball", {-3, 0});
    ball.body->SetGravityScale(0);
    ball.body->SetVelocity({2, 0});
    // At 2 units a second the ball has now reached x = 0, inside both triggers at once.
    Wait(1.5f);
    EXPECT_EQ(ball.log->text, "(first(second");
    ball.node->SetActive(false);
    NextFrame();
    EXPECT_EQ(first.log->text + second.log->text, "(ball)ball(ball)ball");
}

TEST_F(TouchTest, CallbacksMayChangeTheWorldAndFail) {
    const Thing pickup = Add("pickup", {}, Kinematic, Trigger);
    const Thing first = Add("first", {-0.6f, 0}), second = Add("second", {0.6f, 0});
    // The pickup overlaps both neighbours at once. The callback for the first removes it, so the
    // second must hear nothing, while the first still gets its end despite the exception.
    pickup.log->onBegin = [&](const Collider& other) {
        pickup.node->SetActive(false);
        Scene::Destroy(pickup.node);
        other.AttachedBody()->SetType(Static);
        Add("debris", {0, 9});
        throw std::runtime_error("a faulty rule");
    };
    expectedFaults = 1;
    Wait(0.1f);
    EXPECT_EQ(first.log->text, "(pickup)pickup");
    EXPECT_EQ(second.log->text, "");
}

TEST_F(TouchTest, ATornOffLimbStaysInItsGroup) {
    const Ref<Node> zombie = Scene::Root()->AddChild("zombie");
    zombie->Add<CollisionGroup>();
    const Thing trunk = Add("trunk", {}, Dynamic, Solid, zombie), limb = Add("limb", {0.2f, 0}, Dynamic, Solid, zombie);
    NextFrame();
    // Limb and trunk overlap, 0.2 apart, so a limb that lost its group on leaving the parent or on
    // being switched off and on would log a contact.
    limb.node->Detach();
    limb.node->SetActive(false);
    limb.node->SetActive(true);
    Wait(0.2f);
    EXPECT_EQ(trunk.log->text, "");
}

}  // namespace

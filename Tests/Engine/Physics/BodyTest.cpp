/*
 * Runs bodies through simulated frames and checks where their nodes end up, how fast they go and
 * what they touched. Tests build things with Add, let time pass with Wait, NextFrame or
 * runtime->Frame, and often change a body, node or collider in mid-run. The expected numbers rest
 * on gravity of 9.81 and on physics steps of 0.02 s, which don't line up with the frames.
 */
#include "Tests/Engine/Physics/PhysicsTest.h"

namespace {

using BodyTest = PhysicsTest;
using enum BodyType;
using enum Contact;

// A push of 2500 on mass 50 for one step of 0.02 s adds 2500 / 50 * 0.02 = 1 to the speed. Wait
// spans about five steps, so a force that lingered would add more. The changes pile up on the same
// ball, and neither its new scale nor its disabled collider may alter the mass.
TEST_F(BodyTest, AForceActsForOneStepOnTheMassThatWasSet) {
    const Thing ball = Add("ball", {});
    ball.body->SetMass(50);
    ball.body->SetGravityScale(0);
    const std::function<void()> changes[] = {
        [] {},
        [&] { ball.body->FreezeRotation(true); },
        [&] { ball.body->SetConstraints({.y = true}); },
        [&] { ball.body->SetConstraints(Freeze::None); },
        [&] { ball.node->SetLocalScale(3); },
        [&] { ball.collider->SetEnabled(false); },
        [&] { ball.body->SetType(Kinematic), ball.body->SetType(Dynamic); },
        [&] { ball.body->SetEnabled(false), ball.body->SetEnabled(true); },
        [&] {
            // The push given while inactive must be lost, or it would add 0.36.
            ball.node->SetActive(false), ball.body->AddForce({900, 0}), ball.node->SetActive(true);
        },
    };
    float speed = 0;
    for (const auto& change : changes) {
        change();
        ball.body->AddForce({2500, 0});
        Wait(0.1f, 1.f / 144);
        EXPECT_NEAR(ball.body->Velocity().x, ++speed, 1e-3);
    }
}

TEST_F(BodyTest, EachConstraintHoldsItsOwnAxis) {
    for (const Constraints frozen : {Constraints{.x = true}, Constraints{.y = true}, Freeze::Rotation, Freeze::All}) {
        // gtest calls SetUp once per test, so each round calls it again to start afresh.
        SetUp();
        const Thing ball = Add("ball", {});
        ball.body->SetVelocity({3, 0});
        ball.body->SetAngularVelocity(90);
        NextFrame();
        // Freezing comes after the ball already moves and spins, so it must also stop motion under
        // way.
        ball.body->SetConstraints(frozen);
        ball.node->SetPosition({5, 5});
        ball.body->AddForce({100, 0});
        ball.body->AddTorque(1);
        Wait(0.5f);
        EXPECT_EQ(std::abs(ball.node->Position().x - 5) < 1e-3, frozen.x);
        EXPECT_EQ(std::abs(ball.node->Position().y - 5) < 1e-3, frozen.y);
        EXPECT_EQ(ball.node->Angle() < 1e-3, frozen.rotation);
    }
}

TEST_F(BodyTest, NodesMoveEvenlyAtEveryFrameRate) {
    for (const float rate : {30.f, 60.f, 144.f}) {
        for (const BodyType type : {Dynamic, Kinematic}) {
            SetUp();
            const Thing ball = Add("ball", {}, type);
            ball.body->SetGravityScale(0);
            ball.body->SetVelocity({30, 0});
            ball.body->SetAngularVelocity(-2000);
            Wait(0.1f);
            for (int frame = 0; frame < 40; ++frame) {
                const Pose before = Pose::Of(*ball.node);
                runtime->Frame(1 / rate);
                // At 144 frames a second, a step moves the ball 0.6 but each frame must show 30 /
                // 144 = 0.21, so the node can't just jump from step to step.
                ASSERT_NEAR(ball.node->Position().x - before.position.x, 30 / rate, 1e-3);
                ASSERT_NEAR(SignedAngle(ball.node->Angle() - before.angle), -2000 / rate, 0.01);
            }
        }
    }
}

TEST_F(BodyTest, AMovingBodyCarriesAllButItsDynamicChildren) {
    const Thing gate = Add("gate", {10, 3}, {}, Trigger), car = Add("car", {});
    const Thing rocket = Add("rocket", {0, 3}, Kinematic, Trigger, car.node);
    const Thing mine = Add("mine", {0, -3}, Dynamic, Solid, car.node);
    for (const Thing& each : {car, mine}) each.body->SetGravityScale(0);
    car.body->SetVelocity({10, 0});
    Wait(2, 1.f / 144);
    EXPECT_AT(mine.node->Position(), Vec2(0, -3), 1e-3);
    EXPECT_EQ(rocket.node->LocalPosition(), Vec2(0, 3));
    EXPECT_EQ(gate.log->text, "(rocket)rocket");

    // Once detached, the rocket must stay put rather than keep the car's speed.
    rocket.node->Detach();
    const Vec2 launchedAt = rocket.node->Position();
    Wait(1, 1.f / 144);
    EXPECT_AT(rocket.node->Position(), launchedAt, 1e-3);
}

TEST_F(BodyTest, ABodyThatIsNudgedEveryFrameStillFalls) {
    const Thing walker = Add("walker", {});
    for (int frame = 0; frame < 60; ++frame) {
        // This writes y as well as x, yet must neither reset the fall nor hold it back: one second
        // of free fall is 9.81 / 2 = 4.9.
        walker.node->SetPosition(walker.node->Position() + Vec2(0.05f, 0));
        runtime->Frame(1.f / 60);
    }
    EXPECT_AT(walker.node->Position(), Vec2(3, -4.8f), 0.2);
}

TEST_F(BodyTest, NewFrictionReachesAContactThatExists) {
    const auto road = std::make_shared<PhysicsMaterial>(0);
    AddGround(road);
    const Thing crate = Add("crate", {0, 0.22f}, Dynamic, Solid, Scene::Root(), BoxShape{{8, 0.4f}});
    crate.body->SetVelocity({5, 0});
    Wait(0.2f);
    // The crate already rests on the road, so the new value must reach a live contact. Friction
    // combines as sqrt(0.9 * 0.4) = 0.6, which leaves a speed of 5 - 0.6 * 9.81 * 0.2 = 3.82.
    road->SetFriction(0.9f);
    Wait(0.2f);
    EXPECT_NEAR(crate.body->Velocity().x, 5 - std::sqrt(0.9f * 0.4f) * 9.81f * 0.2f, 0.05);
}

TEST_F(BodyTest, ShapesSurviveAnyScale) {
    AddGround();
    const Shape shapes[] = {CircleShape{}, BoxShape{}, CapsuleShape{{-1, 0}, {1, 0}},
                            PolygonShape{{{-1, -0.5f}, {1, -0.5f}, {0, 1}}}};
    for (const Shape& shape : shapes) {
        const Thing thing = Add("thing", {0, 1.2f}, Dynamic, Solid, Scene::Root(), shape);
        // Scales with a zero leave no area. The last one mirrors and doubles the shape, which then
        // rests with its origin 1 above the ground.
        for (const Vec2 scale : {Vec2(0), Vec2(1, 0), Vec2(0.001f), Vec2(-2, 2)}) {
            thing.node->SetLocalScale(scale);
            NextFrame();
        }
        Wait(1);
        EXPECT_AT(thing.node->Position(), Vec2(0, 1), 0.05);
        thing.node->SetActive(false);
    }
}

TEST_F(BodyTest, ABridgeSwingsWhenItsHookIsHidden) {
    const Thing hook = Add("hook", {2, 0}, Static);
    const Thing plank = Add("plank", {}, Dynamic, Solid, Scene::Root(), BoxShape{{4, 0.2f}});
    plank.node->Add<HingeJoint>(Ref<Body>(), Vec2(-2, 0));
    plank.node->Add<HingeJoint>(hook.body, Vec2(2, 0));
    Wait(2);
    EXPECT_AT(plank.node->Position(), Vec2(0), 0.01);
    // The hinge with an empty Ref pins the plank's left end to the world, so only the right end
    // lets go.
    hook.node->SetActive(false);
    Wait(0.8f);
    EXPECT_LT(plank.node->Position().y, -1.5f);
    EXPECT_AT(plank.node->ToWorld() * Vec2(-2, 0), Vec2(-2, 0), 0.01);
}

TEST_F(BodyTest, ABoxSlidesAcrossALongGroundWithoutCatching) {
    AddGround(std::make_shared<PhysicsMaterial>(0.f));
    const Thing box = Add("box", {0, 0.5f}, Dynamic, Solid, Scene::Root(), BoxShape{{1, 1}});
    Wait(0.5f);
    box.body->SetVelocity({25, 0});
    float highest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        runtime->Frame(1.f / 60);
        // A catch may last a single frame, so the peak is kept instead of the final value.
        highest = std::max(highest, std::abs(box.body->Velocity().y));
    }
    EXPECT_GT(box.node->Position().x, 70);
    EXPECT_NEAR(box.body->Velocity().x, 25, 0.1);
    EXPECT_LT(highest, 0.05f);
    EXPECT_LT(std::abs(SignedAngle(box.node->Angle())), 0.1f);
}

TEST_F(BodyTest, ARagdollKeepsItsBuiltLimitsAndGrowsInOnePiece) {
    for (const float facing : {1.f, -1.f}) {
        SetUp();
        const Ref<Node> zombie = Scene::Root()->AddChild("zombie", {900, 5});
        // A negative x mirrors the figure, yet the expected local angle stays the same.
        zombie->SetLocalScale({0.1f * facing, 0.1f});
        const Thing trunk = Add("trunk", {}, Static, Solid, zombie);
        const Thing arm = Add("arm", {5, 0}, Dynamic, Solid, trunk.node, CapsuleShape{{}, {8, 0}, 1});
        arm.node->SetLocalAngle(10);
        // Limits count from the angle at build time, 10, so the arm comes to rest at 10 - 40 =
        // -30. Taken anew at 70, they would stop it at 30.
        const auto shoulder = arm.node->Add<HingeJoint>(trunk.body, Vec2(), AngleLimits{-40, 80});
        const auto setRagdoll = [&](bool isOn) { shoulder->SetEnabled(isOn), arm.body->SetEnabled(isOn); };
        setRagdoll(false);
        Wait(0.2f);
        arm.node->SetLocalPosition({5, 2});
        arm.node->SetLocalAngle(70);
        setRagdoll(true);
        Wait(0.2f);
        zombie->SetLocalScale(zombie->LocalScale() * 1.4f);
        Wait(0.1f);
        EXPECT_LT(glm::length(arm.body->Velocity()), 3);
        Wait(2);
        EXPECT_AT(arm.node->LocalPosition(), Vec2(5, 2), 0.1);
        EXPECT_NEAR(SignedAngle(arm.node->LocalAngle()), -30, 3);
    }
}

}  // namespace

/*
 * Builds a small car from jointed and welded bodies and checks how the simulated rig behaves as a
 * whole. Build wires the parts together, and on each physics step Drive turns the fields a test
 * sets into torque, motor speed and force. Tests reach the parts by child index, which follows the
 * order of creation in Build: 0 and 1 are the front and rear wheels, 2 is the balance helper.
 */
#include "Tests/Engine/Physics/PhysicsTest.h"

namespace {

/// The first car's throttle and tilt, and nothing else.
class Drive : public Behaviour {
public:
    float topSpeed = -2000, tilt = 0;
    bool isGasDown = false;
    Ref<Body> balance;

    void OnStep() override {
        Get<Body>()->AddTorque(tilt * 138'000 * Clock::StepTime);
        if (!isGasDown) return;
        // A negative throttle drives the car towards positive x, hence the factor -3 below: at
        // -2000 the balance force is 6000 along x. Once the gas is released, the motors keep the
        // last speed set here.
        throttle = EaseTowards(throttle, topSpeed, 0.6f * Clock::StepTime);
        if (Get<Body>()->Velocity().x < 40) balance->AddForce({-3 * throttle, -50});
        for (const auto& joint : node->Collect<WheelJoint>()) joint->SetMotor({throttle, joint->GetMotor().maxTorque});
    }

private:
    float throttle = 0;
};

class CarRigTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        AddGround(std::make_shared<PhysicsMaterial>(0.55f));
        car = Scene::Spawn([this](Ref<Node> root) { Build(root); }, {0, 1.1f});
    }

    void Build(Ref<Node> root) {
        // The wheels' tops, at y = -0.05, lie inside the chassis box, so the parts need a common
        // group to keep them from colliding with each other.
        root->Add<CollisionGroup>();
        // AddWelded welds to this body, so it has to be set before the helpers are made.
        body = AddBody(root, 120);
        body->SetAngularDamping(1);
        root->Add<Collider>(BoxShape{{3.4f, 0.9f}});
        for (const float x : {1.15f, -1.15f}) {
            const Ref<Node> wheel = root->AddChild("wheel", {x, -0.55f});
            root->Add<WheelJoint>(AddBody(wheel, 160), Suspension{}, Motor{0, 4000});
            wheel->Add<Collider>(CircleShape{0.5f}, Contact::Solid, std::make_shared<PhysicsMaterial>(4));
            wheel->Add<Collider>(CircleShape{0.6f}, Contact::Trigger);
        }
        drive = root->Add<Drive>();
        drive->balance = AddWelded(root, 1);
        AddWelded(root, 10)->node->Add<Collider>(CircleShape{}, Contact::Trigger);
    }

    static Ref<Body> AddBody(Ref<Node> node, float mass) {
        const auto added = node->Add<Body>(BodyType::Dynamic, mass);
        added->SetGravityScale(1.5f);
        added->SetMaySleep(false);
        return added;
    }

    Ref<Body> AddWelded(Ref<Node> root, float mass) const {
        const Ref<Node> helper = root->AddChild("helper", {0, -0.5f});
        helper->Add<WeldJoint>(body);
        return AddBody(helper, mass);
    }

    Ref<Node> car;
    Ref<Body> body;
    Ref<Drive> drive;
};

TEST_F(CarRigTest, Cruises) {
    drive->isGasDown = true;
    Wait(15);
    EXPECT_NEAR(body->Velocity().x, 17.4, 1.74);
}

TEST_F(CarRigTest, FlipsUnderTilt) {
    car->SetPosition({0, 200});
    drive->tilt = 1;
    float seconds = 0;
    // The cap of four seconds ends the loop, and fails the check below, if the car does not
    // complete a turn.
    for (float turned = 0; turned < 360 && seconds < 4; seconds += Clock::StepTime) {
        NextFrame();
        turned += body->AngularVelocity() * Clock::StepTime;
    }
    EXPECT_NEAR(seconds, 1.9, 0.19);
}

TEST_F(CarRigTest, AFrozenWheelHoldsItOnTheGridWhileTheRestSettles) {
    car->SetPosition({0, 1.3f});
    const Ref<Node> front = car->Child(0);
    const Vec2 held = front->Position();
    front->Get<Body>()->SetConstraints(Freeze::All);
    drive->isGasDown = true;
    Wait(1);
    EXPECT_AT(front->Position(), held, 0.01);
    // The rear wheel rests at its radius of 0.5, while the frozen one hangs at 1.3 - 0.55 = 0.75.
    EXPECT_NEAR(car->Child(1)->Position().y, 0.5, 0.02);
    front->Get<Body>()->SetConstraints(Freeze::None);
    Wait(2);
    EXPECT_GT(car->Position().x, 10);
}

TEST_F(CarRigTest, ATeleportBetweenStepsMovesItWholeAndKeepsItsSpeed) {
    drive->isGasDown = true;
    Wait(5.01f, 1.f / 144);
    drive->isGasDown = false;
    const Vec2 velocity = body->Velocity(), target{500, 30};
    car->SetPosition(target);
    car->SetAngle(180);
    for (int frame = 1; frame <= 12; ++frame) {
        runtime->Frame(1.f / 144);
        // The speed outlasts the half turn, so after 12 frames the car is 1/12 s of travel past
        // the target.
        EXPECT_AT(car->Position(), target + velocity * (float(frame) / 144), 0.4);
        EXPECT_AT(car->Child(0)->LocalPosition(), Vec2(1.15f, -0.55f), 0.06);
        EXPECT_AT(car->Child(2)->LocalPosition(), Vec2(0, -0.5f), 0.01);
    }
    EXPECT_NEAR(body->Velocity().x, velocity.x, 0.5);
    EXPECT_NEAR(car->Angle(), 180, 5);
}

}  // namespace

/*
 * Ties bodies together with Box2D joints that can be thrown away and made again at will. Resuming,
 * or moving a joint to the world, only puts it on the world's stale list; the next step calls
 * `Refresh`, which releases the old Box2D joint and has the subclass `Make` a new one. What must
 * outlast such a rebuild, the anchors and the first bend, is kept in the component and taken
 * afresh only after `anchors` was reset.
 */
#include "Engine/Physics/Joints.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace {

// Takes the node's scale out of a point: (2, 3) on a node scaled by (2, 1) is kept as (1, 3).
// `Refresh` multiplies by the scale of the day again.
Vec2 Unscaled(Vec2 point, Vec2 scale) { return Transform::Of({}, 0, scale).Inverse() * point; }

template <class Definition>
b2Joint* Create(Definition& definition, b2Body* first, Vec2 firstAnchor, b2Body* second, Vec2 secondAnchor) {
    PhysicsWorld& world = PhysicsWorld::Current();
    definition.bodyA = first;
    definition.bodyB = second;
    definition.localAnchorA = ToBox(firstAnchor);
    definition.localAnchorB = ToBox(secondAnchor);
    // Without this, Box2D would let the two bodies pass through each other. For the ground that
    // would cover each fixture it carries, so a body hung from the world goes on meeting them.
    definition.collideConnected = first == world.ground;
    return world.box.CreateJoint(&definition);
}

/// Bodies count whole turns, so this finds the radians that mean `bend` and lie nearest to how the two stand.
float ReferenceAngle(const b2Body& own, const b2Body& other, float bend) {
    const float present = own.GetAngle() - other.GetAngle();
    // If the bodies stand 370 degrees apart and `bend` is 5, the wrapped difference is 5 and the
    // result means 365. Box2D compares unwrapped angles, so a plain 5 would make it unwind a whole
    // turn.
    return present - Radians(SignedAngle(Degrees(present) - bend));
}

}  // namespace

void Joint::OnSuspend() {
    Release();
    // Switched on again, it ties the bodies as they then stand. Being hidden for a while changes nothing.
    if (!IsEnabled()) anchors.reset();
}

// A joint between two bodies keeps its anchors when its node is moved. One to the world has to
// forget them, or it would pull the body back to the old place.
void Joint::OnMoved() {
    if (!isToWorld) return;
    anchors.reset();
    MarkStale();
}

float Joint::Bend() const { return Pose::Of(*node).angle - (other ? Pose::Of(*other->node).angle : 0); }

void Joint::MarkStale() {
    // The flag keeps a joint from being queued twice. `Refresh` clears it before anything else, so
    // a later change queues it again.
    if (!std::exchange(isStale, true)) PhysicsWorld::Current().staleJoints.emplace_back(this);
}

void Joint::Release() {
    if (simulated) PhysicsWorld::Current().box.DestroyJoint(std::exchange(simulated, nullptr));
}

void Joint::Refresh() {
    isStale = false;
    Release();
    const Ref<Body> own = Get<Body>();
    // An empty `other` stands for the world only if it was empty at construction, which
    // `isToWorld` remembers.
    if (!IsRunning() || !own || own == other || !(other || isToWorld)) return;
    // Both bodies list the joint even if one is not simulated yet and nothing is made below. The
    // count keeps a rebuild from listing it again.
    for (const auto& body : {own, other}) {
        if (body && !std::ranges::count(body->joints, Ref<Joint>(this))) body->joints.emplace_back(this);
    }
    b2Body* otherEnd = other ? other->simulated : PhysicsWorld::Current().ground;
    if (!own->simulated || !otherEnd) return;

    const Vec2 ownScale = node->Scale(), otherScale = other ? other->node->Scale() : Vec2(1);
    if (!anchors) {
        // Box2D's local points know rotation but not scale. A local point (1, 0) at scale 2 is
        // stored as (0.5, 0), and after scaling to 3 the joint is rebuilt at (1.5, 0).
        const b2Vec2 pivot = ToBox(Pivot());
        anchors = {Unscaled(FromBox(own->simulated->GetLocalPoint(pivot)), ownScale),
                   Unscaled(FromBox(otherEnd->GetLocalPoint(pivot)), otherScale)};
        // Taken together with the anchors, so that a weld's angle and points belong to the same
        // moment.
        firstBend = Bend();
    }
    simulated = Make({own->simulated, otherEnd, anchors->own * ownScale, anchors->other * otherScale});
}

WheelJoint::WheelJoint(Ref<Body> wheel, Suspension suspension, Motor motor)
    : Joint(wheel), suspension(suspension), motor(motor) {}

void WheelJoint::SetMotor(Motor value) {
    motor = value;
    UseMotor(true);
}

void WheelJoint::UseMotor(bool isOn) {
    isMotorOn = isOn;
    // With no Box2D joint at present the members alone are set, and `Make` reads them later. A
    // live joint is changed in place.
    auto* joint = static_cast<b2WheelJoint*>(simulated);
    if (!joint) return;
    joint->EnableMotor(isOn);
    joint->SetMotorSpeed(Radians(motor.speed));
    joint->SetMaxMotorTorque(motor.maxTorque);
}

b2Joint* WheelJoint::Make(const Ends& ends) {
    b2WheelJointDef definition;
    // The axis lies in the space of body A, which is why the car goes first in `Create`: the
    // spring tilts with it.
    definition.localAxisA = {0, 1};
    definition.enableLimit = true;
    definition.lowerTranslation = -suspension.travel;
    definition.upperTranslation = suspension.travel;
    definition.enableMotor = isMotorOn;
    definition.motorSpeed = Radians(motor.speed);
    definition.maxMotorTorque = motor.maxTorque;
    // Turns hertz and damping ratio into Box2D's units by the masses that the bodies have now. For
    // an effective mass of 1, the default 9 and 0.8 give about 3198 and 90.
    b2LinearStiffness(definition.stiffness, definition.damping, suspension.frequency, suspension.damping, ends.own,
                      ends.other);
    return Create(definition, ends.own, ends.ownAnchor, ends.other, ends.otherAnchor);
}

HingeJoint::HingeJoint(Ref<Body> other, Vec2 anchor, std::optional<AngleLimits> limits)
    : Joint(other), anchor(anchor), limits(limits) {}

void HingeJoint::OnWake() {
    // Handedness is 1 or -1, so multiplying by it again in `Make` restores the bend, or flips it
    // if the node has been mirrored since.
    if (!builtBend) builtBend = Bend() * Handedness(*node);
}

b2Joint* HingeJoint::Make(const Ends& ends) {
    b2RevoluteJointDef definition;
    if (limits) {
        // The range is laid evenly about its middle, so mirroring need not swap the limits. Built
        // at 30 with limits -10 and 50, the middle is 50 and the half range 30, which allows 20 to
        // 80; mirrored, it is -80 to -20.
        const float middle = (builtBend.value() + (limits->lower + limits->upper) / 2) * Handedness(*node);
        definition.referenceAngle = ReferenceAngle(*ends.own, *ends.other, middle);
        definition.enableLimit = true;
        definition.upperAngle = Radians(std::abs(limits->upper - limits->lower) / 2);
        definition.lowerAngle = -definition.upperAngle;
    }
    // Box2D measures body B against body A. The own body must be B to agree with `ReferenceAngle`,
    // which takes own minus other.
    return Create(definition, ends.other, ends.otherAnchor, ends.own, ends.ownAnchor);
}

b2Joint* WeldJoint::Make(const Ends& ends) {
    b2WeldJointDef definition;
    // The first bend rather than the present one, so that drift does not add up over rebuilds.
    definition.referenceAngle = ReferenceAngle(*ends.own, *ends.other, firstBend);
    return Create(definition, ends.other, ends.otherAnchor, ends.own, ends.ownAnchor);
}

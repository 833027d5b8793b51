/*
 * Keeps a body's settings and its Box2D counterpart in agreement. Setters store their value and
 * pass it on if the counterpart exists; Enter creates that and applies everything stored, and
 * OnSuspend destroys it. Motion and forces given in between are held in `waiting`. Mass, pin and
 * joints build on each other, so ApplyMass always ends by renewing the pin.
 */
#include "Engine/Physics/Body.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace {

// Indexed by BodyType, so the order has to match that enumeration.
constexpr std::array BoxTypes{b2_staticBody, b2_kinematicBody, b2_dynamicBody};
// AddImpulse divides by the mass, so zero and negative masses are raised to this.
constexpr float LeastMass = 1e-4f;
/// Without a solid shape, a body turns like a disc one unit across.
constexpr float PlainInertiaPerKilogram = 0.125f;

}  // namespace

Body::Body(BodyType type, float mass) : type(type), mass(std::max(mass, LeastMass)) {}

// The Box2D body is not made here but later, in Enter. Until then the setters work on `waiting`.
void Body::OnResume() {
    hasRun = true;
    PhysicsWorld::Current().newBodies.emplace_back(this);
}

// The order matters: colliders refuse to attach until `simulated` is set, the mass is worked out
// from their fixtures, and velocities and forces come last, when the mass and constraints are in
// place.
void Body::Enter() {
    PhysicsWorld& world = PhysicsWorld::Current();
    previous = current = shown = Pose::Of(*node);
    leadsNode = isDisplaced = false;
    b2BodyDef definition;
    definition.type = BoxTypes[int(type)];
    definition.position = ToBox(current.position);
    definition.angle = Radians(current.angle);
    simulated = world.box.CreateBody(&definition);
    world.bodies.push_back(this);
    world.areBodiesSorted = false;

    for (const auto& collider : node->Collect<Collider>()) collider->Refresh();
    ApplySettings();
    ApplyMass();
    RemakeJoints();
    SetVelocity(waiting.velocity);
    SetAngularVelocity(waiting.angularVelocity);
    AddForce(waiting.force);
    AddTorque(waiting.torque);
}

// Velocities are read before the Box2D body goes and survive until the next Enter, while waiting
// forces are dropped. Leave takes each collider off `colliders`, which is what ends the loop
// below.
void Body::OnSuspend() {
    waiting = {.velocity = Velocity(), .angularVelocity = AngularVelocity()};
    if (!simulated) return;
    PhysicsWorld& world = PhysicsWorld::Current();
    while (!colliders.empty()) colliders.back()->Leave();
    // Joints let go before the body does, because Box2D destroys all joints still attached to a
    // body along with it. For the same reason the pin only needs to be forgotten afterwards.
    for (const auto& joint : joints) {
        if (joint) joint->Release();
    }
    world.box.DestroyBody(std::exchange(simulated, nullptr));
    pin = nullptr;
    std::erase(world.bodies, this);
    world.areBodiesSorted = false;
}

void Body::SetType(BodyType value) {
    if (std::exchange(type, value) == value) return;
    if (type == BodyType::Static) waiting = {};
    if (!simulated) return;
    simulated->SetType(BoxTypes[int(type)]);
    // Box2D resets the mass when the type changes, so it has to be set again.
    ApplyMass();
    RemakeJoints();
}

void Body::SetMass(float value) {
    mass = std::max(value, LeastMass);
    ApplyMass();
    RemakeJoints();
}

void Body::SetGravityScale(float scale) {
    if (std::exchange(gravityScale, scale) != scale) ApplySettings();
}

void Body::SetLinearDamping(float damping) {
    if (std::exchange(linearDamping, damping) != damping) ApplySettings();
}

void Body::SetAngularDamping(float damping) {
    if (std::exchange(angularDamping, damping) != damping) ApplySettings();
}

void Body::SetMaySleep(bool value) {
    if (std::exchange(maySleep, value) != value) ApplySettings();
}

void Body::SetConstraints(Constraints value) {
    if (std::exchange(constraints, value) == value) return;
    // The velocities go back through the setters, which drop what is now frozen: freezing x turns
    // (3, 4) into (0, 4).
    const Vec2 velocity = Velocity();
    ApplyMass();
    SetVelocity(velocity);
    SetAngularVelocity(AngularVelocity());
    if (simulated) simulated->SetAwake(true);
}

void Body::FreezeRotation(bool isFrozen) { SetConstraints({constraints.x, constraints.y, isFrozen}); }

void Body::ApplySettings() {
    if (!simulated) return;
    simulated->SetGravityScale(gravityScale);
    simulated->SetLinearDamping(linearDamping);
    simulated->SetAngularDamping(angularDamping);
    simulated->SetSleepingAllowed(maySleep);
    simulated->SetAwake(true);
}

// Measures the solid fixtures at density 1, so that each piece's mass is its area, and then scales
// to the body's own mass. Two squares with sides of 1, centred at x -0.5 and 0.5, have an area of
// 2 and an inertia of 2 * (1/6 + 1/4) = 0.833 about the origin. At 3 kilograms that makes 3 *
// 0.833 / 2 = 1.25.
void Body::ApplyMass() {
    if (!simulated) return;
    float area = 0, inertia = 0;
    b2Vec2 moment(0, 0);
    for (const b2Fixture* fixture = simulated->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        area += piece.mass;
        moment += piece.mass * piece.center;
        inertia += piece.I;
    }
    // This stays in force for a body without solid fixtures, and for one with chains alone, as a
    // chain has no area.
    b2MassData whole{mass, {0, 0}, mass * PlainInertiaPerKilogram};
    if (area > 0) {
        whole.center = (1 / area) * moment;
        // Box2D takes the centre's share off again, and rounding must leave something.
        whole.I = mass * std::max(inertia / area, whole.center.LengthSquared() * 1.001f);
    }
    // No inertia is how Box2D freezes rotation; its own switch for that would throw the mass away.
    if (constraints.rotation) whole.I = 0;
    simulated->SetMassData(&whole);
    // The pin is anchored at the centre of mass, which may just have moved.
    Pin();
}

// Replaces the pin with one at the body's present place, so it has to be called again after the
// body is moved by hand. Bodies that are not dynamic get none.
void Body::Pin() {
    PhysicsWorld& world = PhysicsWorld::Current();
    if (pin) world.box.DestroyJoint(std::exchange(pin, nullptr));
    if (type != BodyType::Dynamic || !(constraints.x || constraints.y)) return;
    const auto make = [&](auto definition, auto... axis) {
        definition.Initialize(world.ground, simulated, simulated->GetWorldCenter(), axis...);
        definition.collideConnected = true;
        return world.box.CreateJoint(&definition);
    };
    // A wheel joint without a spring is a rail on which the body can still turn.
    const b2Vec2 freeAxis = constraints.x ? b2Vec2(0, 1) : b2Vec2(1, 0);
    // With both axes frozen the body can still turn about its centre; rotation is frozen
    // separately, in ApplyMass. With x alone frozen, the rail runs along (0, 1).
    pin = constraints.x && constraints.y ? make(b2RevoluteJointDef()) : make(b2WheelJointDef(), freeAxis);
}

// The joints are only marked here, so several changes in a row do no rebuilding by themselves.
void Body::RemakeJoints() {
    std::erase_if(joints, [](const Ref<Joint>& joint) { return !joint; });
    for (const auto& joint : joints) joint->MarkStale();
}

Vec2 Body::Velocity() const { return simulated ? FromBox(simulated->GetLinearVelocity()) : waiting.velocity; }

void Body::SetVelocity(Vec2 velocity) {
    if (type == BodyType::Static) return;
    waiting.velocity = {constraints.x ? 0 : velocity.x, constraints.y ? 0 : velocity.y};
    if (simulated) simulated->SetLinearVelocity(ToBox(waiting.velocity));
}

float Body::AngularVelocity() const {
    return simulated ? Degrees(simulated->GetAngularVelocity()) : waiting.angularVelocity;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    if (type == BodyType::Static) return;
    waiting.angularVelocity = constraints.rotation ? 0 : degreesPerSecond;
    if (simulated) simulated->SetAngularVelocity(Radians(waiting.angularVelocity));
}

// Before Enter, forces add up in `waiting` and are handed over together. For a body that has run
// and is now suspended, the force is lost.
void Body::AddForce(Vec2 force) {
    if (simulated) return simulated->ApplyForceToCenter(ToBox(force), true);
    if (AwaitsStep()) waiting.force += force;
}

void Body::AddTorque(float torque) {
    if (simulated) return simulated->ApplyTorque(torque, true);
    if (AwaitsStep()) waiting.torque += torque;
}

// Changes the velocity at once: 6 along x on 2 kilograms adds 3. Going through SetVelocity keeps
// frozen axes at rest and also works before Enter.
void Body::AddImpulse(Vec2 impulse) {
    if (type == BodyType::Dynamic) SetVelocity(Velocity() + impulse / mass);
}

/*
 * Owns the one current Box2D world and drives it through a frame. A step first catches up with
 * what the components queued, then lets Box2D move the bodies, then searches for trigger overlaps
 * around what moved, and calls behaviours last, when the simulation is at rest.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Scene/Clock.h"

namespace {

constexpr Vec2 Gravity{0, -9.81f};
constexpr int VelocityIterations = 8, PositionIterations = 3;

std::unique_ptr<PhysicsWorld> current;

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    if (!current) Reset();
    return *current;
}

// The new world is complete before it replaces the old one. Its constructor must not call
// `Current`, which would give the old world or, with none yet, recurse without end.
void PhysicsWorld::Reset() { current = std::make_unique<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() : box(ToBox(Gravity)) {
    const b2BodyDef definition;
    // By default a static body at the origin, so its local points equal world points.
    ground = box.CreateBody(&definition);
    box.SetContactFilter(this);
    box.SetContactListener(&touches);
}

void PhysicsWorld::BeginSteps() {
    Blend(1);
    ++round;
}

void PhysicsWorld::Step() {
    CatchUp();
    box.Step(Clock::StepTime, VelocityIterations, PositionIterations);
    for (Body* body : bodies) body->FinishStep();
    // All triggers are placed before the first search. Otherwise one that moved could be tested
    // against another's old place.
    for (const auto& collider : collidersToSearch) {
        if (collider && collider->IsTrigger() && !collider->triggerPieces.empty()) collider->PlaceTriggerPieces();
    }
    for (const auto& collider : collidersToSearch) {
        if (collider) SearchOverlaps(*collider);
    }
    // Emptied before the callbacks, so that what they queue is kept for the next step.
    collidersToSearch.clear();
    touches.Report();
}

void PhysicsWorld::Blend(float share) {
    SortBodies();
    // All leading nodes are read before one is shown, since moving a parent shifts the nodes below
    // it.
    for (Body* body : bodies) {
        if (body->leadsNode) body->TakeNodePlace();
    }
    for (Body* body : bodies) body->Show(share);
}

void PhysicsWorld::CatchUp() {
    for (Body* body : bodies) body->TakeNodePlace();
    // The list is taken out first, so that entries added meanwhile go to a fresh one. A body may
    // have stopped, or entered already, since it was queued.
    for (const auto& body : std::exchange(newBodies, {})) {
        if (body && body->IsRunning() && !body->simulated) body->Enter();
    }
    RefreshColliders();
    // Joints come last: they need both bodies simulated, and a wheel's spring is computed from
    // masses, which the fixtures give.
    for (const auto& joint : std::exchange(staleJoints, {})) {
        if (joint) joint->Refresh();
    }
    SortBodies();
    // After a change of type or filter, Box2D would pair the fixtures up again only at the step's end, and a touch
    // that goes on would seem to end and begin.
    const_cast<b2ContactManager&>(box.GetContactManager()).FindNewContacts();
}

// `OverlapsCircle` calls this too, so that it does not test outdated shapes between steps.
void PhysicsWorld::RefreshColliders() {
    for (const auto& collider : std::exchange(staleColliders, {})) {
        if (collider) collider->Refresh();
    }
}

void PhysicsWorld::SortBodies() {
    if (std::exchange(areBodiesSorted, true)) return;
    for (Body* body : bodies) {
        body->carrier = nullptr;
        body->depth = 0;
        for (Ref<Node> above = body->node->Parent(); above; above = above->Parent()) {
            ++body->depth;
            // The nearest simulated body above is the carrier, but the walk goes on to the root to
            // count the full depth.
            if (body->carrier) continue;
            if (const auto found = above->Get<Body>(); found && found->simulated) body->carrier = found.Pointer();
        }
    }
    std::ranges::stable_sort(bodies, {}, &Body::depth);
}

void PhysicsWorld::ForEachFixture(const std::function<void(b2Fixture*)>& visit) {
    for (b2Body* body = box.GetBodyList(); body; body = body->GetNext()) {
        // The next fixture is read after the visit, so `visit` must not destroy the one it is
        // given.
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) visit(fixture);
    }
}

void PhysicsWorld::ApplyFriction(const PhysicsMaterial& material) {
    ForEachFixture([&](b2Fixture* fixture) {
        if (Collider::Of(fixture).material.get() == &material) fixture->SetFriction(material.Friction());
    });
    // Existing contacts keep the friction they were mixed with until it is reset. Sleeping bodies
    // are woken only where the result differs, so that they can start to slide.
    for (b2Contact* contact = box.GetContactList(); contact; contact = contact->GetNext()) {
        const float before = contact->GetFriction();
        contact->ResetFriction();
        if (contact->GetFriction() == before) continue;
        contact->GetFixtureA()->GetBody()->SetAwake(true);
        contact->GetFixtureB()->GetBody()->SetAwake(true);
    }
}

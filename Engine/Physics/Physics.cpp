/*
 * Passes each call on to the current `PhysicsWorld`, which is looked up anew each time because
 * `Reset` replaces it.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/PhysicsWorld.h"

void Physics::IgnoreLayers(int first, int second, bool isIgnored) {
    PhysicsWorld::Current().IgnoreLayers(first, second, isIgnored);
}

void Physics::IgnoreCollision(const Collider& first, const Collider& second) {
    PhysicsWorld::Current().IgnoreCollision(first, second);
}

bool Physics::OverlapsCircle(Vec2 centre, float radius, uint32_t layerMask) {
    return PhysicsWorld::Current().OverlapsCircle(centre, radius, layerMask);
}

void Physics::Reset() { PhysicsWorld::Reset(); }
void Physics::BeginSteps() { PhysicsWorld::Current().BeginSteps(); }
void Physics::Step() { PhysicsWorld::Current().Step(); }
void Physics::Blend(float share) { PhysicsWorld::Current().Blend(share); }
// Tells only of ends that are already queued; begins, and contacts that ran out during a step,
// wait for `Touches::Report`.
void Physics::ReportEnds() { PhysicsWorld::Current().touches.ReportEnds(); }

/*
 * Settles who decides the place, the body or its node. TakeNodePlace carries moves of the node
 * into Box2D, FinishStep reads back what a step did, and Show puts the node between the last two
 * poses. `shown` is the pose that the node was last given, against which its later moves are
 * measured.
 */
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Clock.h"

namespace {

/// After a greater turn, two jointed bodies may have gone round in opposite ways.
constexpr float GentleTurn = 90;

}  // namespace

void Body::OnMoved() { isDisplaced = true; }

void Body::OnScaled() {
    OnMoved();
    RemakeJoints();
}

void Body::OnReparented() { PhysicsWorld::Current().areBodiesSorted = false; }

void Body::TakeNodePlace() {
    if (!std::exchange(isDisplaced, false)) return;
    const int round = PhysicsWorld::Current().round;
    // Steered means that the node was also moved in this round or the one before: in round 7, a
    // last move in round 6 counts and one in round 4 does not. An empty optional compares less
    // than any number, so a first move never counts.
    const bool isSteered = std::exchange(displacedInRound, round) >= round - 1;
    const Pose wanted = Pose::Of(*node, shown.angle);
    if (std::abs(wanted.angle - shown.angle) > GentleTurn) RemakeJoints();
    if (leadsNode && isSteered) {
        // The node lags behind its body. Going back to it in every frame would undo each step, so the lead is kept.
        previous = previous.Carried(shown, wanted);
        // Without any turning, a body at x 10 whose node was shown at 9 and is moved to 12 goes to
        // 13.
        Teleport(current.Carried(shown, wanted));
    } else {
        // Both poses become the same, so Show does not sweep the node across the jump.
        previous = wanted;
        Teleport(wanted);
    }
    shown = wanted;
}

// SetTransform wakes nobody, so the body and all that it is jointed to or touches are woken here;
// a sleeping box would otherwise hang in the air when its support leaves. The pin has to be
// renewed, or it would pull the body back to its old place.
void Body::Teleport(Pose pose) {
    current = pose;
    simulated->SetTransform(ToBox(pose.position), Radians(pose.angle));
    simulated->SetAwake(true);
    Pin();
    for (b2JointEdge* edge = simulated->GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
    for (b2ContactEdge* edge = simulated->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    for (Collider* collider : colliders) collider->MarkForSearch();
}

void Body::FinishStep() {
    previous = current;
    leadsNode = type == BodyType::Dynamic || Velocity() != Vec2(0) || AngularVelocity() != 0;
    // The carrier has already taken this node along, so the step starts from the node's new place
    // and adds the body's own motion.
    if (type != BodyType::Dynamic && carrier && carrier->hasShifted) {
        shown = Pose::Of(*node, current.angle);
        Teleport({shown.position + Velocity() * Clock::StepTime, shown.angle + AngularVelocity() * Clock::StepTime});
    } else if (leadsNode) {
        current = {FromBox(simulated->GetPosition()), Degrees(simulated->GetAngle())};
        if (current != previous) std::ranges::for_each(colliders, &Collider::MarkForSearch);
    }
    Show(1);
}

// Reads the carrier's `hasShifted`, so a carrier has to be shown before the bodies that it
// carries. A body that does not lead its node only passes the shift on.
void Body::Show(float share) {
    const bool isDragged = carrier && carrier->hasShifted;
    hasShifted = isDragged;
    if (!leadsNode) return;
    const Pose wanted = Pose::Between(previous, current, share);
    hasShifted = std::exchange(shown, wanted) != wanted;
    // Even with an unchanged pose the node must be put back if the carrier has dragged it along.
    if (hasShifted || isDragged) wanted.Settle(*node);
}

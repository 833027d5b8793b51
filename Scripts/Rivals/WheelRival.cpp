/*
 * Passes a wheel's contacts on to its rival, as freedom to turn, grounded state and dust, and
 * makes the wheel float in ponds.
 */
#include "Scripts/Rivals/WheelRival.h"

#include "Scripts/Game/Tags.h"
#include "Scripts/Rivals/AI.h"

void WheelRival::OnContactBegin(const Collider& other) {
    if (!IsRoad(other) && !other.HasTag(Tag::Bridge)) return;
    rival->rb->SetConstraints(Freeze::None);
    onGround = true;
    // A bridge that is not road frees the body, but leaves grounded and the dust alone.
    if (!IsRoad(other)) return;
    rival->grounded = true;
    other.HasTag(Tag::Ground) ? rival->dust->Play() : rival->dust->Stop();
}

void WheelRival::OnContactEnd(const Collider& other) {
    if (!IsRoad(other)) return;
    if (!otherWheel->onGround) rival->rb->FreezeRotation(true);
    onGround = rival->grounded = false;
    if (other.HasTag(Tag::Ground)) rival->dust->Stop();
}

void WheelRival::Float(const Collider& water, bool isInside) {
    if (!water.HasTag(Tag::Pond)) return;
    // Negative gravity lifts the wheel in water, and the damping slows it.
    Get<Body>()->SetGravityScale(isInside ? -0.1f : DryGravity);
    Get<Body>()->SetLinearDamping(isInside ? 2 : 0);
}

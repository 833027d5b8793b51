/*
 * Frees a platform a delay after the car has touched it from above, with dust where it breaks off
 * and two puffs, one after the other, when it meets the ground.
 */
#include "Scripts/DynamicObj/FallingPlatform.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/DynamicObj/Dust.h"
#include "Scripts/Game/Tags.h"

namespace {

void LeaveBehind(Ref<Particles> dust) {
    // Detached first, so that the dust stays at the break instead of falling with the platform.
    dust->node->Detach();
    RaiseDust(dust);
}

}  // namespace

void FallingPlatform::OnContactBegin(const Collider& other) {
    if (other.HasTag(Tag::Car) && Position().y < other.Position().y) Run(FallPlatform(fallTimer));
    if (other.HasTag(Tag::Ground)) Run(GroundFall());
}

Sequence FallingPlatform::FallPlatform(float timer) {
    co_await Seconds(timer);
    Get<Body>()->SetType(BodyType::Dynamic);
    if (std::exchange(isFalling, true)) co_return;
    // The first platform raises dust 0, one in between raises both, and the last raises dust 1.
    if (!isEnd) LeaveBehind(breakDust[0]);
    if (isEnd || isBetween) LeaveBehind(breakDust[1]);
}

Sequence FallingPlatform::GroundFall() {
    RaiseDust(groundDust[0]);
    co_await Seconds(dustTime);
    RaiseDust(groundDust[1]);
}

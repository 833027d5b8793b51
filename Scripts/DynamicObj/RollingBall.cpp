/*
 * Keeps a ball rolling by adding the same torque in every step, and lightens and lifts it while
 * the car touches it. `isCarCol` follows the contact, whereas `isCol` remembers the first one,
 * which alone raises the dust and gives the stronger lift.
 */
#include "Scripts/DynamicObj/RollingBall.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/DynamicObj/Dust.h"
#include "Scripts/Game/Tags.h"

namespace {

constexpr float RollingGravity = 1.7f, LiftedGravity = 0.3f;
constexpr Vec2 Lift{0, 20}, FirstLift{0, 90};

}  // namespace

void RollingBall::OnStart() {
    rb = Get<Body>();
    Rolling(speedRoll);
}

void RollingBall::Rolling(float speed) { rb->AddTorque(speed); }

void RollingBall::OnStep() {
    Rolling(speedRoll);
    rb->SetGravityScale(isCarCol ? LiftedGravity : RollingGravity);
    if (isCarCol) rb->AddForce(Lift);
}

void RollingBall::OnLateFrame() {
    // Both are put back to the angle that the ball had when it was created, however far it has
    // rolled since.
    effect->node->SetAngle(rotation);
    if (dust) dust->SetAngle(rotation);
}

void RollingBall::OnContactBegin(const Collider& other) {
    if (!other.HasTag(Tag::Car)) return;
    // Set before the latch below returns, so that later contacts lighten the ball too.
    isCarCol = true;
    if (std::exchange(isCol, true)) return;
    RaiseDust(effect);
    rb->AddForce(FirstLift);
}

void RollingBall::OnContactEnd(const Collider& other) {
    if (other.HasTag(Tag::Car)) isCarCol = false;
}

/*
 * Sets a roadside machine going when the player's car passes its `Lever`, which calls
 * `CraneActivate` to start what that kind needs, at once or after a delay. The lifting field then
 * waits for the car: its trigger takes hold of the car's body on entry and lets it go on exit.
 */
#include "Scripts/DynamicObj/Crane.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Graphics/Particles.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Game/Tags.h"

namespace {

constexpr float LiftingGravity = -35, ReleasedGravity = 1.8f;

}  // namespace

void Crane::CraneActivate() {
    switch (id) {
        case LiftingField:
            isLeverOn = true;
            craneCollider->SetEnabled(true);
            break;
        case WreckingBall:
        case Press:
            craneAnimation->Play();
            craneCollider->SetEnabled(true);
            Run(GetDustPear());
            break;
        case Hoist: craneAnimation->Play(); break;
        case Ladle:
            craneEffect->Play();
            dustCrane->Play();
            Run(GetLavaDamage());
            break;
    }
}

Sequence Crane::GetDustPear() {
    co_await Seconds(StrikeTime);
    dustCrane->Play();
}

Sequence Crane::GetLavaDamage() {
    co_await Seconds(PourTime);
    craneCollider->SetEnabled(true);
}

void Crane::OnTriggerBegin(const Collider& other) {
    // Of the car's tagged parts, the one that has the `CarController` beside it starts the lift.
    // `isActive` stays true after the release, so the field takes the car once.
    if (!isLeverOn || isActive || !other.HasTag(Tag::Car) || !other.Get<CarController>()) return;
    carRB = other.AttachedBody();
    carRB->FreezeRotation(true);
    // A negative scale turns gravity round, so the car rises; rotation is frozen first to keep it
    // from tumbling.
    carRB->SetGravityScale(LiftingGravity);
    craneEffect->Play();
    isActive = isCraneActivate = true;
}

void Crane::OnTriggerEnd(const Collider& other) {
    // A tagged part with another body may leave the field without ending the lift.
    if (!carRB || !other.HasTag(Tag::Car) || other.AttachedBody() != carRB) return;
    carRB->SetGravityScale(ReleasedGravity);
    carRB->SetConstraints(Freeze::None);
    isCraneActivate = false;
}

void Lever::OnStart() { leverOn = Get<Animation>(); }

void Lever::OnTriggerBegin(const Collider& other) {
    if (!other.HasTag(Tag::Car) || std::exchange(isActive, true)) return;
    leverOn->Play();
    if (crane) crane->CraneActivate();
}

/*
 * Turns wheel contacts into the car's state: on the ground, in water, finished, or free to rotate.
 * CarWheel handles the triggers both wheels share, while BackWheel and FrontWheel handle contacts
 * through Land and TakeOff. Each wheel keeps a static touching flag that the other reads before
 * rotation is locked.
 */
#include "Scripts/Car/Wheels.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Tags.h"

namespace {

bool BearsWheel(const Collider& other) { return IsRoad(other) || other.HasTag(Tag::Rival); }

}  // namespace

void Immerse(const Component& part, bool isInWater) {
    const CarManager& manager = *CarManager::instance;
    // The car's body and the body of the given part change together; out of water both return to
    // DryGravity and no damping.
    for (const Ref<Body>& body : {CarController::instance->rb, part.Get<Body>()}) {
        body->SetGravityScale(isInWater ? manager.gravityCar : DryGravity);
        body->SetLinearDamping(isInWater ? manager.dragCar : 0);
    }
}

void CarWheel::OnStart() { car = GetAbove<CarController>(); }

void CarWheel::OnTriggerBegin(const Collider& other) {
    if (IsRoad(other)) CarController::grounded = true;
    if (other.HasTag(Tag::Pond)) CrossWaterline(other, true);
    if (other.HasTag(Tag::BlockFall)) {
        car->isFinish = true;
        GameManager::instance->isRace = false;
    }
}

void CarWheel::OnTriggerEnd(const Collider& other) {
    if (IsRoad(other)) CarController::grounded = false;
    if (other.HasTag(Tag::Pond)) CrossWaterline(other, false);
}

void CarWheel::CrossWaterline(const Collider& /*pond*/, bool isInWater) { Immerse(*this, isInWater); }

void CarWheel::Land(const Collider& other, bool& isTouching) {
    car->LockRotation(false);
    isTouching = true;
    if (other.HasTag(Tag::Overpass)) car->dust->Stop();
}

bool CarWheel::TakeOff(const Collider& other, bool& isTouching, bool isOtherWheelTouching) {
    if (!BearsWheel(other)) return false;
    // If the rear wheel lifts while the front one still touches, rotation stays free; when the
    // front follows, it locks unless stateCarCol is set.
    if (!isOtherWheelTouching && !CarController::stateCarCol) car->LockRotation(true);
    isTouching = false;
    return true;
}

void BackWheel::OnContactBegin(const Collider& other) {
    if (BearsWheel(other) || other.HasTag(Tag::Bridge)) Land(other, stateBackWheel);
}

void BackWheel::OnContactEnd(const Collider& other) { TakeOff(other, stateBackWheel, FrontWheel::stateFrontWheel); }

void BackWheel::OnTriggerBegin(const Collider& other) {
    if (other.HasTag(Tag::Bridge)) CarController::grounded = true;
    CarWheel::OnTriggerBegin(other);
}

void FrontWheel::OnContactBegin(const Collider& other) {
    if (!BearsWheel(other)) return;
    // Comes before Land, which stops the dust again on an overpass; the other way round it would
    // keep blowing there.
    car->dust->Play();
    Land(other, stateFrontWheel);
}

void FrontWheel::OnContactEnd(const Collider& other) {
    if (TakeOff(other, stateFrontWheel, BackWheel::stateBackWheel)) car->dust->Stop();
}

void FrontWheel::CrossWaterline(const Collider& pond, bool isInWater) {
    constexpr float SplashesAbove = 5;
    CarWheel::CrossWaterline(pond, isInWater);
    car->isPond = isInWater;
    // The animation plays both on entering and on leaving, but only at a forward speed above 5.
    if (car->rb->Velocity().x > SplashesAbove) pond.Get<Animation>()->Play();
}

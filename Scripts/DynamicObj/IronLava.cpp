/*
 * Burns the player's car for 3% of its full health every 0.2 seconds while some part of it is in
 * the pool, or a rival once for 10%. `isLava` is set by the first victim and not cleared, so later
 * arrivals are spared.
 */
#include "Scripts/DynamicObj/IronLava.h"

#include "Engine/Animation/Animation.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/DynamicObj/Harmful.h"
#include "Scripts/Game/Tags.h"
#include "Scripts/Rivals/AI.h"

namespace {

constexpr float BurnInterval = 0.2f, CarShare = 0.03f, RivalShare = 0.1f;

}  // namespace

void IronLava::OnTriggerBegin(const Collider& other) {
    if (other.HasTag(Tag::Car)) {
        // Counted before the early return, so that the exits in `OnTriggerEnd` bring the count
        // back to zero.
        ++partsInside;
        if (std::exchange(isLava, true)) return;
        carController = CarController::instance;
        CallEvery(&IronLava::GetCarDamage, 0, BurnInterval);
    } else if (other.HasTag(Tag::RivalCar) && !isLava) {
        const Ref<AI> rival = other.GetAbove<AI>();
        if (!rival) return;
        TakeShare(*rival, RivalShare);
        isLava = true;
    }
}

void IronLava::OnTriggerEnd(const Collider& other) {
    // The burning ends when the last part is out. A car that comes back is not burnt again, as
    // `isLava` still holds.
    if (other.HasTag(Tag::Car) && --partsInside == 0) Cancel(&IronLava::GetCarDamage);
}

void IronLava::GetCarDamage() {
    if (!carController) return;
    TakeShare(*carController, CarShare);
    Get<Animation>()->Play();
}

/*
 * Pushes the car on each physics step in which it wants nitro, and lets it pass through rivals
 * meanwhile. Ponds are passed on to Immerse as the trigger is entered and left.
 */
#include "Scripts/Car/Boost.h"

#include "Scripts/Car/CarController.h"
#include "Scripts/Car/RivalCollis.h"
#include "Scripts/Car/RivalCollisions.h"
#include "Scripts/Car/Wheels.h"
#include "Scripts/Effects/ExtraBonus.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Tags.h"

void Boost::OnStart() {
    carController = GetAbove<CarController>();
    rb = Get<Body>();
}

void Boost::OnStep() {
    if (carController->WantsNitro()) {
        Push();
    } else if (std::exchange(isOutrun, false) && !isCollis && RivalCollis::instance->countTrigger == 0) {
        // The exchange clears the flag, so this is tried once, on the first step after a push.
        IgnoreRivals(false);
    }
}

void Boost::Push() {
    // With a thrust of 1000 and a part of 1.2, this gives 1440 on the ground and 960 in the air.
    float thrust = float(boost) * (CarController::grounded ? 1.2f : 0.8f) * carController->details[PartType::NitroPush];
    if (ExtraBonus::instance->numBuster[ExtraBonusKind::Nitro]) thrust *= 1.5f;
    rb->AddForce(node->Right() * thrust);
    // Once endRace is set, a late push must not turn the race back on.
    if (!carController->endRace) GameManager::instance->isRace = true;
    if (!std::exchange(isOutrun, true)) IgnoreRivals(true);
}

void Boost::OnTriggerBegin(const Collider& other) {
    if (other.HasTag(Tag::Pond)) Immerse(*this, true);
}

void Boost::OnTriggerEnd(const Collider& other) {
    if (other.HasTag(Tag::Pond)) Immerse(*this, false);
}

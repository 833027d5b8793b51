/*
 * Lets a magnet draw the part in, and counts it once the car itself touches it. The magnet merely
 * gives `DistanceObj` a target; `isTook` guards the pickup.
 */
#include "Scripts/Effects/ExtraPart.h"

#include "Engine/Graphics/Particles.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/DynamicObj/DistanceObj.h"
#include "Scripts/Effects/ExtraBonus.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Tags.h"

void ExtraPart::OnTriggerBegin(const Collider& other) {
    if (other.HasTag(Tag::Magnet)) {
        distanceObj->target = other.node;
        distanceObj->isMagnet = true;
    }
    if (!other.HasTag(Tag::Car) || std::exchange(isTook, true)) return;
    // The id indexes the arrays by kind, so one outside the range counts nothing, though the
    // animation and the sound still play.
    if (id >= 0 && id < ExtraBonusKind::Count) {
        ExtraBonus::instance->GetChant(id);
        CarController::instance->Effect(CarController::PartPickups, id)->Play();
    }
    node->Parent()->Get<Animation>()->Play(Clips::ExtraTake);
    GameManager::instance->gameSounds[GameSound::PartPickup]->Play();
}

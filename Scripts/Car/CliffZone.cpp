/*
 * Handles falls by tag. The player's car gets the fall flags, this zone's respawn point and a
 * stopped camera, and waits for CarManager::Revive to move it. A rival is moved by PutBack after
 * half a second, without a revive.
 */
#include "Scripts/Car/CliffZone.h"

#include "Engine/Physics/Physics.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Game/CameraMoving.h"
#include "Scripts/Game/Tags.h"
#include "Scripts/Rivals/AI.h"

void CliffZone::OnStart() {
    isLava = false;
    Physics::IgnoreLayers(Layer::Default, Layer::RivalBody, false);
}

void CliffZone::OnTriggerBegin(const Collider& other) {
    if (other.HasTag(Tag::Car)) {
        CarController::isCliff = isLava = true;
        CarManager::instance->respCarPoint = respPoint;
        CameraMoving::instance->stopCam = true;
    } else if (other.HasTag(Tag::WheelRival)) {
        const Ref<AI> rival = other.GetAbove<AI>();
        // The flag admits one PutBack per fall, even if another wheel enters within the half
        // second.
        if (!std::exchange(rival->isPond, true)) Run(PutBack(rival));
    }
}

Sequence CliffZone::PutBack(Ref<AI> rival) {
    co_await Seconds(0.5f);
    rival->node->SetPosition(respPoint->Position());
    // Or its second fall would leave it in the pit for the rest of the race.
    rival->isPond = false;
}

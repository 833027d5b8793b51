/*
 * Spawns an explosion when a car enters the trigger, and has `TakeShare` charge that car, the
 * player's or a rival's, with a share of 0.1. The camera effect is played for the player alone.
 * Afterwards `isExplode` turns further cars away.
 */
#include "Scripts/DynamicObj/TNTBox.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/DynamicObj/Harmful.h"
#include "Scripts/Game/CameraMoving.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Tags.h"
#include "Scripts/Rivals/AI.h"

namespace {

constexpr float Share = 0.1f;

}  // namespace

void TNTBox::OnTriggerBegin(const Collider& other) {
    const bool isPlayer = other.HasTag(Tag::Car);
    if (isExplode || !(isPlayer || other.HasTag(Tag::RivalCar))) return;
    Settings::Play(Scene::Spawn(explosion, Position())->Get<AudioSource>());
    if (isPlayer) {
        TakeShare(*CarController::instance, Share);
        CameraMoving::instance->camEffects->Play(Clips::CamExplosion);
    } else if (const Ref<AI> rival = other.GetAbove<AI>()) {
        TakeShare(*rival, Share);
    } else {
        return;
    }
    isExplode = true;
    // The sound belongs to the spawned explosion, so switching this node off does not cut it
    // short.
    node->SetActive(false);
}

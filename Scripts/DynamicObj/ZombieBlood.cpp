/*
 * Switches the blood on and off with the trunk's contact with the ground or an overpass, and
 * checks in each frame whether a dead zombie can be hidden.
 */
#include "Scripts/DynamicObj/ZombieBlood.h"

#include "Engine/Graphics/Particles.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/DynamicObj/DistanceObj.h"
#include "Scripts/Game/Tags.h"

namespace {

constexpr float ClearedBehind = 10;

bool IsRoad(const Collider& collider) { return collider.HasTag(Tag::Ground) || collider.HasTag(Tag::Overpass); }

}  // namespace

void ZombieBlood::OnFrame() {
    // With the car at x = 50, the corpse goes once its trunk is left of 40. Clearing `isRagdol`
    // makes this happen once.
    if (!isRagdol || disObj->carPosition->Position().x - Position().x <= ClearedBehind) return;
    isRagdol = false;
    zombie->SetActive(false);
}

void ZombieBlood::OnContactBegin(const Collider& other) {
    if (IsRoad(other)) blood->Play();
}

void ZombieBlood::OnContactEnd(const Collider& other) {
    if (IsRoad(other)) blood->Stop();
}

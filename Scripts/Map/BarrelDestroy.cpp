/*
 * Blows a barrel up once, when the car or its saw hits it fast enough or another blast reaches it.
 * The blast swaps the solid collider for a trigger, and a barrel that meets this trigger follows
 * after ChainDelay, so a row goes off one by one. The node stays for BlastTime to give the trigger
 * time to meet its neighbours.
 */
#include "Scripts/Map/BarrelDestroy.h"

#include "Engine/Graphics/Picture.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Game/CameraMoving.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Game/Tags.h"
#include "Scripts/Map/BoxPiece.h"

namespace {

constexpr float TriggerSpeed = 0.5f, ChainDelay = 0.1f, BlastTime = 0.2f;
constexpr int BarrelsForAchievement = 7;

}  // namespace

void BarrelDestroy::OnContactBegin(const Collider& other) {
    if (other.HasTag(Tag::Car) || other.HasTag(Tag::Saw)) MeetPlayer(other);
}

// The saw's edge is a sensor, so it meets the barrel as an overlap.
void BarrelDestroy::OnTriggerBegin(const Collider& other) {
    if (other.HasTag(Tag::Saw)) MeetPlayer(other);
    if (other.HasTag(Tag::Barrel)) CallAfter(&BarrelDestroy::ExplodeBarrel, ChainDelay);
}

void BarrelDestroy::MeetPlayer(const Collider& other) {
    // Only sideways speed counts, in either direction: -0.6 sets the barrel off, while exactly 0.5
    // or a purely vertical drop does not.
    if (std::abs(other.AttachedBody()->Velocity().x) > TriggerSpeed) ExplodeBarrel();
}

void BarrelDestroy::ExplodeBarrel() {
    // More contacts or a delayed chain call can arrive before the node is gone; the first wins, so
    // the barrel is counted once.
    if (std::exchange(isExploded, true)) return;
    ++countBarrel;
    Settings::Play(Scene::Spawn(explosion, Position())->Get<AudioSource>());
    spriteRenderer->SetEnabled(false);
    boxCollider2->SetEnabled(false);
    circleCollider2D->SetEnabled(true);
    BoxPiece::isExplode = true;
    CameraMoving::instance->camEffects->Play(Clips::CamExplosion);
    TaskAchiev();
    Scene::Destroy(node, BlastTime);
}

void BarrelDestroy::TaskAchiev() {
    if (countBarrel == BarrelsForAchievement) Progress::Set(Achiev::SevenBarrels, 1);
    const int total = Stored::TotalExplode.Get() + 1;
    Stored::TotalExplode.Set(total);
    Progress::Set(Achiev::Barrels, total);
    Progress::Count(TaskKind::Barrels);
}

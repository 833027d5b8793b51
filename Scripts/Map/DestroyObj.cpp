/*
 * Breaks an object on contact with a fast car or saw, a rival or a blast. These paths meet in
 * Break, which lets the first one through and calls the virtual ExplodeTheObject. That spawns the
 * debris through FallApart, then adds the sound and, for a crate that no rival broke, the player's
 * counts.
 */
#include "Scripts/Map/DestroyObj.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Game/Tags.h"
#include "Scripts/Map/BoxPiece.h"

namespace {

constexpr float SmashDamage = 3, Earshot = 8;

bool IsTrack(const Collider& other) { return other.HasTag(Tag::Ground) || other.HasTag(Tag::Overpass); }

}  // namespace

void DestroyObj::OnContactBegin(const Collider& other) {
    if (other.HasTag(Tag::Car) || other.HasTag(Tag::Saw)) MeetPlayer(other);
    // A brick box breaks by itself when it reaches the ground, and because rival is false it still
    // counts for the player.
    if (other.HasTag(Tag::Ground) && HasTag(Tag::BrickBox)) Break(false, false);
    if (IsTrack(other)) onGround = true;

    const bool isRival = other.HasTag(Tag::TaranRival) || other.HasTag(Tag::Rival) || other.HasTag(Tag::WheelRival);
    if (isRival) Break(false, true);
    // onGround has been updated above, so a rival's body passes through an object in the air but
    // still bumps into one that stands on the track.
    if (isRival || (other.HasTag(Tag::BodyRival) && !onGround)) Physics::IgnoreCollision(*Get<Collider>(), other);
}

void DestroyObj::OnContactEnd(const Collider& other) {
    if (IsTrack(other)) onGround = false;
}

// The saw's edge is a sensor, so it meets the crate as an overlap.
void DestroyObj::OnTriggerBegin(const Collider& other) {
    if (other.HasTag(Tag::Saw)) MeetPlayer(other);
    if (other.HasTag(Tag::Barrel)) Break(true, false);
}

void DestroyObj::MeetPlayer(const Collider& other) {
    // Testing isBroken first keeps a second contact in the same frame from costing the player
    // damage again.
    if (isBroken || std::abs(other.AttachedBody()->Velocity().x) <= destrSpeed) return;
    CarController::instance->TakeDamage(SmashDamage);
    Break(false, false);
}

// It lasts until the end of the frame, in which more contacts may come.
void DestroyObj::Break(bool bar, bool rival) {
    if (!std::exchange(isBroken, true)) ExplodeTheObject(bar, rival);
}

void DestroyObj::FallApart(bool bar) {
    // Must come before the spawn: BoxPiece::OnCreate picks its push by this flag, 0.6 after a
    // blast and 0.3 otherwise.
    BoxPiece::isExplode = bar;
    Scene::Destroy(Scene::Spawn(destractable, Position()), BoxPiece::Life);
    Scene::Destroy(node);
}

void DestroyObj::ExplodeTheObject(bool bar, bool rival) {
    FallApart(bar);
    if (!rival) TaskAchiev();
    const Ref<AudioSource> sound = GameManager::instance->gameSounds[GameSound::CrateBreak];
    const bool isNear = std::abs(CarController::instance->Position().x - Position().x) < Earshot;
    if (isNear && !sound->IsPlaying()) sound->PlayOnce(clip);
}

void DestroyObj::TaskAchiev() {
    Progress::Record(Achiev::ObjectsInOneRace, ++countBox);
    Progress::Count(TaskKind::Objects);
    const int total = Stored::TotalDestroy.Get() + 1;
    Stored::TotalDestroy.Set(total);
    Progress::Set(Achiev::Objects, total);
}

void DestroyPlank::ExplodeTheObject(bool bar, bool /*rival*/) {
    FallApart(bar);
    if (!audioSource->IsPlaying()) audioSource->PlayOnce(clip);
}

/*
 * Launches, steers and explodes a rocket. OnStart waits a moment, StartAnima picks a target and
 * plays the launch clip, and StartHoming frees the rocket so that OnFrame can steer it. A hit goes
 * through Explode, then damages the player or reaches HitRival. The flags start and bah gate this
 * path, since callbacks can still arrive after the explosion.
 */
#include "Scripts/Car/Rocket.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Effects/ExtraBonus.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Tags.h"
#include "Scripts/Rivals/AI.h"

namespace {

/// Units a frame, not a second.
constexpr float PlayerSpeed = 1.5f, RivalSpeed = 0.7f;
constexpr float DamageToRival = 250, DamageToPlayer = 75;

}  // namespace

void Rocket::OnStart() {
    if (!isRival) {
        rivals = Scene::FindTagged(Tag::Rival);
        audioSource->volume = Settings::EffectsVolume();
    }
    CallAfter(&Rocket::StartAnima, 0.1f);
}

void Rocket::OnFrame() {
    if (bah || Clock::FrameTime() == 0) return;
    // The player's rocket picks the nearest rival anew each frame, while a rival's keeps the
    // target set in StartAnima.
    if (!isRival) nearest = FindClosestEnemy();
    if (!nearest || !start) return;
    const Vec2 way = nearest->Position() - Position();
    node->SetPosition(MoveTowards(Position(), nearest->Position(), isRival ? RivalSpeed : PlayerSpeed));
    node->SetAngle(AngleOf(way));
}

Ref<Node> Rocket::FindClosestEnemy() const {
    const auto distance = [&](const Ref<Node>& rival) { return glm::distance(rival->Position(), Position()); };
    // An empty list gives a null node, since the end iterator that min_element returns for it must
    // not be dereferenced.
    return rivals.empty() ? Ref<Node>() : *std::ranges::min_element(rivals, {}, distance);
}

void Rocket::StartAnima() {
    if (bah) return;
    nearest = isRival ? CarController::instance->node : FindClosestEnemy();
    if (!nearest) return Scene::Destroy(node);
    if (!isRival) Settings::Play(audioSource);

    const Vec2 launcher = isRival ? AI::instance->Position() : CarController::instance->Position();
    const bool isAhead = nearest->Position().x > launcher.x;
    Get<Animation>()->Play(isAhead ? Clips::Rocket : Clips::RocketBack);
    CallAfter(&Rocket::StartHoming, isAhead ? 0.3f : 0.2f);
}

void Rocket::StartHoming() {
    Get<Animation>()->Stop();
    // From here on the launcher's own movement no longer carries the rocket along.
    node->Detach();
    start = true;
}

void Rocket::OnTriggerBegin(const Collider& other) {
    if (bah || !other.HasTag(isRival ? Tag::CarRock : Tag::DamagePoint)) return;
    Explode();
    if (isRival) {
        other.GetAbove<CarController>()->TakeDamage(DamageToPlayer);
    } else {
        HitRival(other.GetAbove<AI>());
    }
}

void Rocket::HitRival(Ref<AI> rival) {
    const CarController& car = *CarController::instance;
    if (car.IsFitted(PartType::RocketSlow)) {
        slowedRival = rival;
        rival->startMaxSpeed /= 2;
        rival->slowEffect->SetActive(true);
        // A part value of 0.6 slows the rival for 3 seconds.
        CallAfter(&Rocket::RecSpeed, 5 * car.details[PartType::RocketSlow]);
    }
    if (ExtraBonus::instance->numBuster[ExtraBonusKind::Rockets]) return rival->TakeDamage(DamageToRival * 10);
    rival->TakeDamage(DamageToRival);
}

// The rocket is hidden and its collider disabled rather than destroyed, because RecSpeed may still
// have to run on it.
void Rocket::Explode() {
    bah = true;
    node->Child(0)->SetActive(false);
    Get<Collider>()->SetEnabled(false);
    trail->Stop();

    const Ref<AudioSource> bang = Scene::Spawn(explosionEffect, Position())->Get<AudioSource>();
    bang->volume = Settings::EffectsVolume();
    Settings::Play(bang);
}

void Rocket::RecSpeed() {
    // Set from startSpeed, not doubled: two hits may have taken 40 to 20 to 10, and the first
    // RecSpeed to run undoes both.
    slowedRival->startMaxSpeed = slowedRival->startSpeed;
    slowedRival->slowEffect->SetActive(false);
}

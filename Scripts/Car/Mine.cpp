/*
 * Drops mines and sets them off. A MineManager trigger asks its side's car for one when an
 * opponent enters, then rests for five seconds; a Mine pushes itself along every step and bursts
 * once on an opponent. The rival flag swaps the sides in both classes through IsOpponent.
 */
#include "Scripts/Car/Mine.h"

#include "Engine/Scene/Scene.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Tags.h"
#include "Scripts/Rivals/AI.h"

namespace {

bool IsOpponent(const Collider& other, bool ofRival) { return other.HasTag(ofRival ? Tag::Car : Tag::Rival); }

}  // namespace

void Mine::OnStep() {
    Body& rb = *Get<Body>();
    rb.AddForce({-50, 20});
    rb.AddTorque(50);
}

void Mine::OnTriggerBegin(const Collider& other) {
    // The tag is tested first, so touching anything else does not use up the one explosion.
    if (!IsOpponent(other, rival) || std::exchange(hasExploded, true)) return;
    const Ref<Node> blast = Scene::Spawn(mineExplosion, Position());
    CarController& car = *CarController::instance;
    if (rival) {
        car.TakeDamage(std::trunc(45 * AI::instance->damCor));
    } else {
        const float part = car.details[PartType::Mines];
        Settings::Play(blast->Get<AudioSource>());
        // With part 1.5 and car.damage 1 this is 75 * 2.25 = 168.75, cut to 168.
        other.GetAbove<AI>()->TakeDamage(std::trunc(75 * part * part * car.damage));
    }
    Scene::Destroy(node);
}

void MineManager::OnTriggerBegin(const Collider& other) {
    if (exMine || !IsOpponent(other, rival)) return;
    if (rival) {
        if (!GameManager::instance->isRace) return;
        AI::instance->StartMine();
    } else {
        if (!CarController::instance->IsFitted(PartType::Mines)) return;
        CarController::instance->StartMine();
    }
    // Set only after a drop was ordered, so a refused one costs no waiting time.
    exMine = true;
    CallAfter(&MineManager::Rearm, 5);
}

/*
 * Carries out the pickup effects on the car, the weapon, the HUD and the zombies. The effects hold
 * no running state of their own: `Use` changes the game at once, and `CancelUse` puts back the
 * gravity or the zombies' size and voice. A fixed box calls `Use` alone, while `RoadEffect` also
 * calls `CancelUse` when the time of a random one is up.
 */
#include "Scripts/Effects/BoxEffect.h"

#include "Engine/Graphics/Particles.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/Weapon.h"
#include "Scripts/DynamicObj/Ragdoll.h"
#include "Scripts/DynamicObj/RollingBall.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Tags.h"

namespace {

constexpr float RepairShare = 0.5f, LightSmokeBelow = 0.5f, DarkSmokeBelow = 0.2f;
constexpr int Rockets = 2, Rounds = 3;
constexpr float JupiterGravity = 12, MoonGravity = -3, GravityAfter = 1;
// Each pair multiplies to 0.9996, so that a zombie grown and shrunk back has nearly its old size.
constexpr float Grown = 1.4f, Ungrown = 0.714f, Shrunk = 0.7f, Unshrunk = 1.428f;
constexpr float GiantVoice = -0.2f, TinyVoice = 0.5f;

void SetGravity(float scale) { CarController::instance->rb->SetGravityScale(scale); }

/// A corpse may have flown far from where its zombie stood, and would be flung if it were scaled about that place.
void Resize(Node& zombie, float factor) {
    const Ref<Ragdoll> ragdoll = zombie.GetBelow<Ragdoll>();
    const Ref<Node> centre = ragdoll && ragdoll->isDead && ragdoll->spine1 ? ragdoll->spine1 : &zombie;
    // Scaling moves the centre, and the difference is taken back afterwards. With the zombie at x
    // = 0 and its spine at 10, growing by 1.4 puts the spine at 14; the zombie moves by -4, and
    // the spine is at 10 again.
    const Vec2 before = centre->Position();
    zombie.SetLocalScale(zombie.LocalScale() * factor);
    zombie.SetPosition(zombie.Position() + before - centre->Position());
}

void ResizeZombies(float factor, float voice) {
    for (const auto& zombie : Scene::FindTagged(Tag::Zombie)) {
        if (zombie->GetBelow<RollingBall>()) continue;
        Resize(*zombie, factor);
        // `Ragdoll::Bleed` adds this to the pitch of the cry, so a cancelled effect sets it to 0.
        Ragdoll::changeVoice = voice;
    }
}

}  // namespace

void BoostEffect::Use() const {
    CarController::instance->boost = CarController::instance->startBoost;
    GameManager::instance->nitroEffectGM->Play();
}

void HealthEffect::Use() const {
    CarController& car = *CarController::instance;
    // Half of the maximum is added, up to the maximum: of 100, a health of 10 becomes 60 and one
    // of 70 becomes 100. At 60 the share is 0.6, which stops both smokes.
    car.curHealth = std::min(car.curHealth + car.maxHealth * RepairShare, car.maxHealth);
    const float share = car.curHealth / car.maxHealth;
    GameManager::instance->armorInd->fill = share;
    if (share >= DarkSmokeBelow && share < LightSmokeBelow) {
        car.smokeLight->Play();
        car.smokeDark->Stop();
    } else if (share > LightSmokeBelow) {
        car.smokeLight->Stop();
        car.smokeDark->Stop();
    }
    GameManager::instance->armorEffectGM->Play();
}

void RocketEffect::Use() const {
    // The sum is stored in the car's count and shown in the same step, so that the two agree.
    GameManager::instance->rocketCount->text = CarController::instance->countRocket += Rockets;
}

void WeaponEffect::Use() const { Weapon::SetAmmunition(Weapon::patronCount + Rounds); }

// The scale is set outright, not multiplied, so the gravity effect used last decides.
void JupiterEffect::Use() const { SetGravity(JupiterGravity); }
void JupiterEffect::CancelUse() const { SetGravity(GravityAfter); }

void MoonEffect::Use() const { SetGravity(MoonGravity); }
void MoonEffect::CancelUse() const { SetGravity(GravityAfter); }

void HugeZombieEffect::Use() const { ResizeZombies(Grown, GiantVoice); }
void HugeZombieEffect::CancelUse() const { ResizeZombies(Ungrown, 0); }

void LittleZombieEffect::Use() const { ResizeZombies(Shrunk, TinyVoice); }
void LittleZombieEffect::CancelUse() const { ResizeZombies(Unshrunk, 0); }

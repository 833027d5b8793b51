/*
 * Flies a bomb in a straight line to a point fixed at its creation, and throws the zombie it hits.
 * OnCreate reads Weapon::target, OnFrame moves and turns the node, and OnTriggerBegin ends it with
 * a blast. The weapon must therefore set its target before it spawns the bomb.
 */
#include "Scripts/Car/Projectile.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Car/Weapon.h"
#include "Scripts/DynamicObj/Ragdoll.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Tags.h"

namespace {

constexpr Vec2 AimAbove{0, 1}, BurstAbove{0, 1.5f};
constexpr float StepPerFrame = 1.5f;

}  // namespace

void Projectile::OnCreate() {
    zombie = Weapon::target;
    targetPos = zombie->Position() + AimAbove;
}

void Projectile::OnFrame() {
    // The step is per frame, not per second, so without this test the bomb would fly on during a
    // pause.
    if (Clock::FrameTime() == 0) return;
    node->SetPosition(MoveTowards(Position(), targetPos, StepPerFrame));
    node->SetAngle(AngleOf(targetPos - Position()));
}

void Projectile::OnTriggerBegin(const Collider& other) {
    if (!other.HasTag(Tag::Monster) || std::exchange(hasBurst, true)) return;
    const Ref<Node> explosion = Scene::Spawn(explosionGL, zombie->Position() + BurstAbove);
    const Ref<Ragdoll> touched = other.GetAbove<Ragdoll>();
    touched->isBoom = true;
    touched->ToggleRagdoll(true);
    Settings::Play(explosion->Get<AudioSource>());
    Scene::Destroy(node);
}

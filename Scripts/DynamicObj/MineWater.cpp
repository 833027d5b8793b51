/*
 * Sets off a floating mine when the car touches it fast enough: the car is kicked back and up and
 * takes damage, the chain sinks and the mine disappears.
 */
#include "Scripts/DynamicObj/MineWater.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Game/CameraMoving.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Tags.h"

namespace {

constexpr float TriggerSpeed = 5, SinkingGravity = 0.5f;
/// For each kilogram of the car's body.
constexpr Vec2 Kick{-1500, 2000};

}  // namespace

void MineWater::OnContactBegin(const Collider& other) {
    // The node is switched off below, so another part of the car that touches in the same step is
    // turned away here.
    if (!other.HasTag(Tag::Car) || !node->IsActive()) return;
    Body& car = *CarController::instance->rb;
    // One component above 5 is enough: (6, 0) and (0, 6) set it off, (5, 5) does not.
    if (car.Velocity().x <= TriggerSpeed && car.Velocity().y <= TriggerSpeed) return;
    Settings::Play(Scene::Spawn(waterExp, Position())->Get<AudioSource>());
    // Scaled by mass, so that light and heavy cars gain the same speed from the kick.
    car.AddForce(Kick * car.Mass());
    CameraMoving::instance->camEffects->Play(Clips::CamExplosion);
    for (const Ref<Body>& link : bone) link->SetGravityScale(SinkingGravity);
    Get<HingeJoint>()->SetEnabled(false);
    node->SetActive(false);
    HurtCar();
}

/*
 * Steers a rocket in two stages: while `t` is below 1 the frames place the node on its curve, and
 * from then on the physics steps give its body a constant velocity along its heading. `t` is the
 * clock of both stages and runs once `rocketStart` is set. A monster, or the road after the
 * launch, makes it explode, and `hasExploded` stops a second blast in the moment before the node
 * is gone.
 */
#include "Scripts/DynamicObj/BezierMove.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Car/Chassis.h"
#include "Scripts/DynamicObj/Bezier.h"
#include "Scripts/DynamicObj/Ragdoll.h"
#include "Scripts/Game/Tags.h"

namespace {

constexpr float StraightSpeed = 75, LastT = 5;

}  // namespace

void BezierMove::OnStart() {
    Run(ChangeOrderLayer());
    rb = Get<Body>();
}

/// It leaves its tube behind the launcher, and comes down among the zombies.
Sequence BezierMove::ChangeOrderLayer() {
    constexpr float Delay = 0.7f;
    constexpr int FlyingOrder = 6;
    co_await Seconds(Delay);
    Get<Picture>()->order = FlyingOrder;
}

void BezierMove::OnFrame() {
    if (t < 1) {
        const Vec2 p0 = P0->Position(), p1 = P1->Position(), p2 = P2->Position(), p3 = P3->Position();
        node->SetPosition(Bezier::GetPoint(p0, p1, p2, p3, t));
        node->SetAngle(AngleOf(Bezier::GetFirstDerivative(p0, p1, p2, p3, t)));
    } else {
        fly = true;
    }
    // `t` runs on past the curve as a lifetime: at a `speedStart` of 0.5 the curve takes 2
    // seconds, and a rocket that hits nothing is removed about 10 seconds after its launch.
    if (rocketStart) t += Clock::FrameTime() * speedStart;
    if (t > LastT) Scene::Destroy(node);
}

void BezierMove::OnStep() {
    if (fly) rb->SetVelocity(node->Right() * StraightSpeed);
}

void BezierMove::OnTriggerBegin(const Collider& other) {
    if (hasExploded) return;
    if (other.HasTag(Tag::Monster)) {
        const Ref<Ragdoll> zombie = other.GetAbove<Ragdoll>();
        zombie->isBoom = true;
        zombie->ToggleRagdoll(true);
        Explode();
    } else if (rocketStart && IsRoad(other)) {
        Explode();
    }
}

void BezierMove::Explode() {
    constexpr float Afterlife = 0.01f;
    hasExploded = true;
    explosion->Play();
    // The particles leave the node before it is destroyed, or they would go with it.
    explosion->node->Detach();
    Get<Picture>()->SetEnabled(false);
    Scene::Spawn(rocketExp, Position())->Get<Collider>()->SetEnabled(true);
    Scene::FindNamed(ExplosionFX)->Get<AudioSource>()->Play();
    Scene::Destroy(node, Afterlife);
}

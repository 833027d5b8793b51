#include "Scripts/DynamicObj/Icicle.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/DynamicObj/Dust.h"
#include "Scripts/Game/Tags.h"

void Icicle::OnTriggerBegin(const Collider& other) {
    if (!other.HasTag(Tag::Barrel) && !other.HasTag(Tag::Obstacle)) return;
    Get<Body>()->SetType(BodyType::Dynamic);
    RaiseDust(dust);
}

void Icicle::OnContactBegin(const Collider& other) {
    if (!other.HasTag(Tag::Car) || !node->IsActive()) return;
    RaiseDust(Scene::Spawn(icicleParts, Position())->GetBelow<Particles>());
    // Hidden at once, so that a second wheel in the same step finds nothing to shatter.
    node->SetActive(false);
    Scene::Destroy(node);
}

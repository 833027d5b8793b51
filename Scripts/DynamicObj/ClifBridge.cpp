/*
 * Turns a slab into a falling body `timer` seconds after the car first touches it, or 0.2 seconds
 * after the car leaves it, whichever comes first. Leaving also frees the slab listed before it at
 * once.
 */
#include "Scripts/DynamicObj/ClifBridge.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/DynamicObj/Dust.h"
#include "Scripts/Game/Tags.h"

namespace {

constexpr float AfterLeaving = 0.2f;

void RaiseUnlessPlaying(Ref<Particles> dust) {
    if (!dust->IsPlaying()) RaiseDust(dust);
}

}  // namespace

void ClifBridge::OnContactBegin(const Collider& other) {
    if (other.HasTag(Tag::Car) && !std::exchange(isCol, true)) Run(GetFall(timer));
}

void ClifBridge::OnContactEnd(const Collider& other) {
    if (!other.HasTag(Tag::Car)) return;
    Run(GetFall(AfterLeaving));
    RaiseUnlessPlaying(dust1);
    // Slab 0 has none before it, so it raises the dust of the cliff's edge instead.
    if (id > 0) {
        segmets[size_t(id - 1)]->Get<Body>()->SetType(BodyType::Dynamic);
    } else {
        RaiseUnlessPlaying(dust2);
    }
}

Sequence ClifBridge::GetFall(float wait) {
    co_await Seconds(wait);
    Get<Body>()->SetType(BodyType::Dynamic);
    RaiseDust(dust1);
    if (id == 0) RaiseDust(dust2);
}

/*
 * Knocks the zombie down and makes it bleed, then ignores rivals for two seconds until `GetUp`
 * clears `isFall`.
 */
#include "Scripts/DynamicObj/ZombieFall.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Graphics/Particles.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/DynamicObj/Ragdoll.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/Tags.h"

namespace {

constexpr float FallTime = 2;

}  // namespace

void ZombieFall::OnTriggerBegin(const Collider& other) {
    // The tag is tested first, so that other colliders do not set the latch.
    if (!other.HasTag(Tag::Rival) || std::exchange(isFall, true)) return;
    zombie->SetTrigger(Clips::Fall);
    zombie->Get<Ragdoll>()->blood->Play();
    CallAfter(&ZombieFall::GetUp, FallTime);
}

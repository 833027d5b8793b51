/*
 * Hurts the player's car on its first touch; `isDamage` then stays true, so further parts of the
 * car do no more harm.
 */
#include "Scripts/DynamicObj/DamageObj.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Game/Tags.h"

void DamageObj::OnTriggerBegin(const Collider& other) {
    if (!other.HasTag(Tag::Car) || std::exchange(isDamage, true)) return;
    HurtCar();
    if (const Ref<Animation> blow = Get<Animation>()) blow->Play();
}

/*
 * Boosts a rival when its body or a wheel enters the trigger.
 */
#include "Scripts/Rivals/AccelRival.h"

#include "Scripts/Game/Tags.h"
#include "Scripts/Rivals/AI.h"

void AccelRival::OnTriggerBegin(const Collider& other) {
    if (other.HasTag(Tag::Rival) || other.HasTag(Tag::WheelRival)) other.GetAbove<AI>()->StartAccel();
}

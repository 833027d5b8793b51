/*
 * Uses `isRotate` as a latch, so that a car coming back into the trigger does not start the
 * animation again.
 */
#include "Scripts/DynamicObj/Ventil.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Game/Tags.h"

void Ventil::OnTriggerBegin(const Collider& other) {
    if (other.HasTag(Tag::Car) && !std::exchange(isRotate, true)) Get<Animation>()->Play();
}

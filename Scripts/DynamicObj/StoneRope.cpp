/*
 * Raises the stone's dust at the car's first contact, which `isDust` then remembers.
 */
#include "Scripts/DynamicObj/StoneRope.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/DynamicObj/Dust.h"
#include "Scripts/Game/Tags.h"

void StoneRope::OnContactBegin(const Collider& other) {
    if (other.HasTag(Tag::Car) && !std::exchange(isDust, true)) RaiseDust(dust);
}

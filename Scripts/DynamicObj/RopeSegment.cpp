/*
 * Raises the dust below the plank's node once; `isPlay` stays set and turns later contacts away.
 */
#include "Scripts/DynamicObj/RopeSegment.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/DynamicObj/Dust.h"
#include "Scripts/Game/Tags.h"

void RopeSegment::OnContactBegin(const Collider& other) {
    if (other.HasTag(Tag::Car) && !std::exchange(isPlay, true)) RaiseDust(node->GetBelow<Particles>());
}

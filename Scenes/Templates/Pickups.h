#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Node.h"
#include "Scripts/Effects/BoostBox.h"

/// Boxes and extra parts, as Assets/Tuning/Pickups.json describes them. Each floats about its node.
namespace Pickups {

/// What stands for a box, an effect or a bonus, on the track and on the HUD alike.
struct Emblem {
    Sprite icon;
    Colour colour;
};

/// By `BoxId`.
Emblem OfBox(int id);
/// By slot of the random box.
Emblem OfSlot(int slot);
/// By `ExtraBonusKind`.
Emblem OfBonus(int kind);

/// The effects of a random box.
RoadEffect::Effects RandomEffects();

Template Box(int id);
Template Part(int kind);

}  // namespace Pickups

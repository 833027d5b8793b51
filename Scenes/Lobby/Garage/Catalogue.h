#pragma once

#include "Engine/Core/Colour.h"
#include "Engine/Core/Phrase.h"
#include "Engine/Graphics/Sprite.h"

// How cars, paints and parts are named and pictured, in the garage and on a chest's cards. Part ids count from 1.

Phrase CarName(int car);
Sprite PaintSprite(int colour);
Phrase PartName(int id);
Sprite PartSprite(int id);
/// Of its rarity.
Colour PartColour(int id);

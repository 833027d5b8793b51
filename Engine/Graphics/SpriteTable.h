#pragma once

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpritePack.h"

/// The drawing side of `Sprite`: what the baked packs hold. Only `Decode` reads pixels.
class SpriteTable {
public:
    static int IndexOf(Sprite sprite) { return sprite.index; }
    static Sprite At(int index) {
        Sprite sprite;
        sprite.index = index;
        return sprite;
    }
    static const PackEntry& Entry(Sprite sprite);
    static Bitmap Decode(Sprite sprite);
    /// What `Sprite::Preload` has asked for since the last call.
    static std::vector<Sprite> TakePreloads();
};

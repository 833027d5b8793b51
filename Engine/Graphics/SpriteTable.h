#pragma once

#include <functional>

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
    /// Hands the pixels over in bands of so many rows, top first, so that a large picture is never whole in memory.
    static void Decode(Sprite sprite, int bandRows, const std::function<void(Bitmap&&)>& take);
    /// What `Sprite::Preload` has asked for since the last call.
    static std::vector<Sprite> TakePreloads();
};

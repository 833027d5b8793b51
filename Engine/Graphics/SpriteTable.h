#pragma once

#include <memory>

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

/// Reads a sprite's pixels a band of so many rows at a time, top first, so that a large picture is never whole in
/// memory and can be read over several frames.
class SpriteReader {
public:
    SpriteReader(Sprite sprite, int bandRows);
    ~SpriteReader();
    SpriteReader(SpriteReader&&) noexcept;
    SpriteReader& operator=(SpriteReader&&) noexcept;

    /// Into `band`, whose room is used again; false after the last. Damage is an `AssetError`.
    bool Next(Bitmap& band);

private:
    struct State;
    std::unique_ptr<State> state;
};

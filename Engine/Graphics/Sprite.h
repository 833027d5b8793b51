#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

inline constexpr float PixelsPerUnit = 100;

/// A baked picture, by name: "Ui/Icons/coin". Cheap to copy. An unknown name is an `AssetError`.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    /// One of the ten paints of a picture that has them.
    static Sprite Painted(std::string_view name, int paint);
    static bool Exists(std::string_view name);
    /// Readies the sprites whose names begin so ("Effects/") for this scene's world, so that what is spawned later
    /// shows without a hitch. What the scene holds when it loads is readied anyway.
    static void Preload(std::string_view beginning);

    explicit operator bool() const { return index >= 0; }
    bool operator==(const Sprite&) const = default;
    /// In the pixels of its source, untrimmed.
    Vec2 Size() const;
    /// In those pixels, from the lower left corner.
    Vec2 Pivot() const;

private:
    friend class SpriteTable;

    int index = -1;
};

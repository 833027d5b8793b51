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

    explicit operator bool() const;
    bool operator==(const Sprite&) const = default;
    /// In the pixels of its source, untrimmed.
    Vec2 Size() const;
};

#pragma once

#include <array>
#include <cstdint>

#include "Engine/Core/Math.h"

struct Vertex {
    /// In screen pixels, y down.
    Vec2 position;
    /// Premultiplied red, green, blue and alpha.
    std::array<uint8_t, 4> colour;
    Vec2 uv;
};

/// The picture's lower left, lower right, upper right and upper left corners.
using Quad = std::array<Vertex, 4>;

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

    bool operator==(const Vertex&) const = default;
};

/// The picture's lower left, lower right, upper right and upper left corners.
using Quad = std::array<Vertex, 4>;

inline bool HasUprightSides(const Quad& quad) {
    return quad[0].position.x == quad[3].position.x && quad[1].position.x == quad[2].position.x;
}

inline bool IsUprightRectangle(const Quad& quad) {
    return HasUprightSides(quad) && quad[0].position.y == quad[1].position.y &&
           quad[2].position.y == quad[3].position.y;
}

/// The upright box around the quad.
inline Rect BoxOf(const Quad& quad) {
    const auto& [lowerLeft, lowerRight, upperRight, upperLeft] = quad;
    return {
        glm::min(glm::min(lowerLeft.position, lowerRight.position), glm::min(upperRight.position, upperLeft.position)),
        glm::max(glm::max(lowerLeft.position, lowerRight.position), glm::max(upperRight.position, upperLeft.position))};
}

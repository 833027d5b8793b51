#pragma once

#include <vector>

#include "Engine/Graphics/Quad.h"

/// What solid quads hide of the screen: one run of rows in each column of pixels. Without a graphics card a frame
/// costs what it fills, and the ground alone hides a third of the sky and of every layer in front of it.
class Cover {
public:
    void Reset(Vec2 screenSize);
    /// Only quads with upright sides count, as those of the ground and of backdrops have.
    void Add(const Quad& solid);
    /// Appends `quad`; a large upright one without the foot that is hidden, in strips only where that foot changes,
    /// and a large slanted one with upright sides as an upright rectangle between two triangles.
    void AppendVisible(const Quad& quad, std::vector<Quad>& visible) const;

private:
    struct Run {
        float top = 0, bottom = 0;
    };

    /// The first column whose centre is not left of `x`.
    int ColumnAt(float x) const { return int(std::clamp(std::ceil(x - 0.5f), 0.f, screen.x)); }
    float LowestVisible(float left, float right, float bottom) const;
    void AppendSlant(const Quad& quad, std::vector<Quad>& visible) const;

    std::vector<Run> columns;
    Vec2 screen{0};
};

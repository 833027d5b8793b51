#pragma once

#include <vector>

#include "Engine/Core/Math.h"

/// A stretch of the track's length.
struct Span {
    float from = 0, to = 0;

    float Length() const { return to - from; }
    float Middle() const { return (from + to) / 2; }
    bool Contains(float x) const { return x >= from && x <= to; }
    bool Meets(Span other) const { return from < other.to && other.from < to; }
};

/// A line to drive on, from left to right. Beyond its ends it counts as level.
struct Surface {
    std::vector<Vec2> points;

    Span Extent() const { return {points.front().x, points.back().x}; }
    float HeightAt(float x) const;
    Vec2 PointAt(float x) const { return {x, HeightAt(x)}; }
    /// The slope in degrees, between the points `reach` to either side.
    float AngleAt(float x, float reach = 0.5f) const { return AngleOf(PointAt(x + reach) - PointAt(x - reach)); }
    /// The part over the span, with points of its own at both ends.
    Surface Part(Span span) const;
    Rect Bounds() const;
};

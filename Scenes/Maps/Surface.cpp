/*
 * Heights are read off a line of points by binary search, so the points must run from left to
 * right and there must be at least one.
 */
#include "Scenes/Maps/Surface.h"

float Surface::HeightAt(float x) const {
    const auto next = std::ranges::partition_point(points, [x](Vec2 point) { return point.x < x; });
    if (next == points.begin()) return next->y;
    const Vec2 last = next[-1];
    // The point before lies strictly left of x, so the divisor is never zero. Between (0, 2) and
    // (10, 4), x = 5 gives 3.
    return next == points.end() ? last.y : std::lerp(last.y, next->y, (x - last.x) / (next->x - last.x));
}

Surface Surface::Part(Span span) const {
    // Points this close to an end are dropped, as the end's own point replaces them.
    constexpr float Apart = 0.01f;
    Surface part{{PointAt(span.from)}};
    for (const Vec2 point : points) {
        if (point.x > span.from + Apart && point.x < span.to - Apart) part.points.push_back(point);
    }
    part.points.push_back(PointAt(span.to));
    return part;
}

Rect Surface::Bounds() const {
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

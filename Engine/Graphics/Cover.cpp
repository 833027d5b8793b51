#include "Engine/Graphics/Cover.h"

namespace {

constexpr float StripWidth = 128;
constexpr float LeastAreaToTrim = 2'000;
/// Runs that are this close are one: they share an edge but for rounding.
constexpr float Touching = 0.01f;

bool IsPlainRectangle(const Quad& quad) { return IsUprightRectangle(quad) && quad[0].colour == quad[3].colour; }

/// A slanted quad with upright sides, one colour, and a picture that its two triangles map alike, as a piece of the
/// ground has: it may be cut anywhere without changing a pixel.
bool IsPlainSlant(const Quad& quad) {
    constexpr float Near = 1.f / 16, NearShare = 1e-5f;
    const auto& [lowerLeft, lowerRight, upperRight, upperLeft] = quad;
    const float skew = lowerLeft.position.y + upperRight.position.y - lowerRight.position.y - upperLeft.position.y;
    const Vec2 uvSkew = lowerLeft.uv + upperRight.uv - lowerRight.uv - upperLeft.uv;
    return HasUprightSides(quad) && !IsUprightRectangle(quad) && std::abs(skew) < Near &&
           std::abs(uvSkew.x) < NearShare && std::abs(uvSkew.y) < NearShare && lowerLeft.colour == lowerRight.colour &&
           lowerLeft.colour == upperRight.colour && lowerLeft.colour == upperLeft.colour;
}

/// The point of a quad of one colour whose picture is mapped alike all over, such as the two above.
Vertex At(const Quad& quad, float x, float y) {
    const auto& [lowerLeft, lowerRight, upperRight, upperLeft] = quad;
    const Vec2 across = lowerRight.position - lowerLeft.position;
    const float right = (x - lowerLeft.position.x) / across.x;
    const float up = (y - lowerLeft.position.y - right * across.y) / (upperLeft.position.y - lowerLeft.position.y);
    return {{x, y},
            lowerLeft.colour,
            lowerLeft.uv + right * (lowerRight.uv - lowerLeft.uv) + up * (upperLeft.uv - lowerLeft.uv)};
}

}  // namespace

void Cover::Reset(Vec2 screenSize) {
    screen = screenSize;
    columns.assign(size_t(screen.x), {});
}

void Cover::Add(const Quad& solid) {
    if (!HasUprightSides(solid)) return;
    const float left = solid[0].position.x, right = solid[1].position.x;
    for (int x = ColumnAt(left), end = ColumnAt(right); x < end; ++x) {
        const float share = (float(x) + 0.5f - left) / (right - left);
        const Run run{std::max(std::lerp(solid[3].position.y, solid[2].position.y, share), 0.f),
                      std::min(std::lerp(solid[0].position.y, solid[1].position.y, share), screen.y)};
        Run& known = columns[x];
        if (run.top <= known.bottom + Touching && known.top <= run.bottom + Touching) {
            known = {std::min(known.top, run.top), std::max(known.bottom, run.bottom)};
        } else if (run.bottom - run.top > known.bottom - known.top) {
            known = run;
        }
    }
}

float Cover::LowestVisible(float left, float right, float bottom) const {
    float lowest = 0;
    for (int x = ColumnAt(left), end = ColumnAt(right); x < end; ++x) {
        if (columns[x].bottom < bottom) return bottom;
        // A row to spare, for the rasteriser's own rounding.
        lowest = std::max(lowest, columns[x].top > 0 ? std::ceil(columns[x].top) + 1 : 0);
    }
    return std::min(lowest, bottom);
}

void Cover::AppendVisible(const Quad& quad, std::vector<Quad>& visible) const {
    // The driver would only find that nothing of it shows, as a piece of a slope below the screen does.
    const Rect shown = BoxOf(quad).Within({{}, screen});
    if (shown.IsEmpty()) return;
    if (IsPlainSlant(quad)) return AppendSlant(quad, visible);
    if (!IsPlainRectangle(quad) || shown.Size().x * shown.Size().y < LeastAreaToTrim) return visible.push_back(quad);
    const auto at = [&](float x, float y) { return At(quad, x, y); };
    const float top = shown.min.y;
    // Strips whose feet are hidden alike are one piece: without a graphics card each piece costs beyond its pixels.
    float from = shown.min.x, foot = 0;
    for (float left = shown.min.x, right = left; left < shown.max.x; left = right) {
        right = std::min((std::floor(left / StripWidth) + 1) * StripWidth, shown.max.x);
        const float bottom = LowestVisible(left, right, shown.max.y);
        if (left > from && bottom != foot) {
            if (top < foot) visible.push_back({at(from, foot), at(left, foot), at(left, top), at(from, top)});
            from = left;
        }
        foot = bottom;
    }
    if (top < foot) visible.push_back({at(from, foot), at(shown.max.x, foot), at(shown.max.x, top), at(from, top)});
}

void Cover::AppendSlant(const Quad& quad, std::vector<Quad>& visible) const {
    const auto& [lowerLeft, lowerRight, upperRight, upperLeft] = quad;
    const float left = lowerLeft.position.x, right = lowerRight.position.x;
    // Rows run down the screen: where the upper edge ends lowest, and where the lower edge ends highest.
    const float top = std::max(upperLeft.position.y, upperRight.position.y);
    const float bottom = std::min(lowerLeft.position.y, lowerRight.position.y);
    if (!(left < right && top < bottom) || (bottom - top) * (right - left) < LeastAreaToTrim) {
        return visible.push_back(quad);
    }
    // The rectangle between the slanted ends is drawn as fast as an upright picture; each end is a triangle.
    const auto at = [&](float x, float y) { return At(quad, x, y); };
    AppendVisible({at(left, top), at(right, top), upperRight, upperLeft}, visible);
    AppendVisible({at(left, bottom), at(right, bottom), at(right, top), at(left, top)}, visible);
    AppendVisible({lowerLeft, lowerRight, at(right, bottom), at(left, bottom)}, visible);
}

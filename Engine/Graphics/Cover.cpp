#include "Engine/Graphics/Cover.h"

namespace {

constexpr float StripWidth = 128;
constexpr float LeastAreaToTrim = 2'000;
/// Runs that are this close are one: they share an edge but for rounding.
constexpr float Touching = 0.01f;

bool IsPlainRectangle(const Quad& quad) { return IsUprightRectangle(quad) && quad[0].colour == quad[3].colour; }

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
    const Rect whole{quad[3].position, quad[1].position}, shown = whole.Within({{}, screen});
    if (!IsPlainRectangle(quad) || shown.IsEmpty() || shown.Size().x * shown.Size().y < LeastAreaToTrim) {
        return visible.push_back(quad);
    }
    const auto at = [&](float x, float y) {
        return Vertex{
            {x, y}, quad[0].colour, glm::mix(quad[3].uv, quad[1].uv, (Vec2(x, y) - whole.min) / whole.Size())};
    };
    for (float left = shown.min.x, right = left; left < shown.max.x; left = right) {
        right = std::min((std::floor(left / StripWidth) + 1) * StripWidth, shown.max.x);
        const float top = shown.min.y, bottom = LowestVisible(left, right, shown.max.y);
        if (top < bottom) visible.push_back({at(left, bottom), at(right, bottom), at(right, top), at(left, top)});
    }
}

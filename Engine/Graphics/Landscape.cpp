#include "Engine/Graphics/Landscape.h"

#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/SpriteTable.h"

namespace {

using Rib = Ribbon::Rib;

/// A piece whose two ends differ bends its texture along the diagonal; short pieces keep that out of sight.
constexpr float LongestPiece = 0.25f;

/// The same heights and lean: the piece between them is an upright rectangle, where nothing bends.
bool IsLevel(const Rib& left, const Rib& right) {
    return left.top.y == right.top.y && left.bottom.y == right.bottom.y &&
           left.top.x - left.bottom.x == right.top.x - right.bottom.x;
}

/// A rib in the middle of a level stretch, with the sprite running evenly through it, adds only a seam, and leaves
/// narrower pieces to fill. Without a graphics card a few wide ones fill faster.
std::vector<Rib> WithoutLevelMiddles(const std::vector<Rib>& ribs) {
    constexpr float EvenU = 1e-4f;
    std::vector<Rib> kept;
    for (size_t index = 0; index < ribs.size(); ++index) {
        if (kept.empty() || index + 1 == ribs.size()) {
            kept.push_back(ribs[index]);
            continue;
        }
        const Rib &left = kept.back(), &middle = ribs[index], &right = ribs[index + 1];
        const float share = (middle.top.x - left.top.x) / (right.top.x - left.top.x);
        const bool isEven = std::abs(glm::mix(left.u, right.u, share) - middle.u) < EvenU;
        if (!(IsLevel(left, middle) && IsLevel(middle, right) && isEven)) kept.push_back(middle);
    }
    return kept;
}

/// Textures do not wrap on an atlas page, so the span is cut wherever the sprite begins again.
void DrawSpan(Painter& painter, Sprite sprite, const Rib& left, const Rib& right, float scale, Ink ink) {
    const auto piece = [&](float from, float to, float tile) {
        const float start = (from - left.u) / (right.u - left.u), end = (to - left.u) / (right.u - left.u);
        painter.Band(sprite, from - tile, to - tile,
                     {glm::mix(left.bottom, right.bottom, start), glm::mix(left.bottom, right.bottom, end),
                      glm::mix(left.top, right.top, end), glm::mix(left.top, right.top, start)},
                     scale, ink);
    };
    const auto [least, most] = std::minmax(left.u, right.u);
    const float longest = IsLevel(left, right) ? 1 : LongestPiece;
    for (float from = least; from < most;) {
        const float to = std::min(most, (std::floor(from / longest) + 1) * longest);
        piece(from, to, std::floor(from));
        from = to;
    }
}

}  // namespace

Ribbon::Ribbon(Sprite sprite, std::vector<Rib> ribs, int order) : sprite(sprite), ribs(WithoutLevelMiddles(ribs)) {
    this->order = order;
}

void Ribbon::Draw(Painter& painter) const {
    if (ribs.size() < 2) return;
    // One scale for the whole band, so that its sharpness never changes from one piece to the next.
    const float scale = sprite ? glm::distance(ribs[0].top, ribs[0].bottom) / sprite.Size().y : 0;
    const float finest = std::max(scale, 1 / PixelsPerUnit);
    if (painter.IsRehearsing()) return painter.Ready(sprite, finest);

    const Rect view = painter.View();
    auto right = std::partition_point(ribs.begin() + 1, ribs.end(),
                                      [&](const Rib& rib) { return std::max(rib.top.x, rib.bottom.x) < view.min.x; });
    for (; right != ribs.end(); ++right) {
        const Rib& left = right[-1];
        if (std::min(left.top.x, left.bottom.x) > view.max.x) break;
        if (sprite) {
            DrawSpan(painter, sprite, left, *right, finest, {colour});
        } else {
            painter.Fill({left.bottom, right->bottom, right->top, left.top}, {colour});
        }
    }
}

Panorama::Panorama(Sprite sprite, int order) : sprite(sprite) { this->order = order; }

void Panorama::Draw(Painter& painter) const {
    if (!sprite) return;
    const Rect view = painter.View();
    const PackEntry& entry = SpriteTable::Entry(sprite);
    const Vec2 corner = -sprite.Pivot() / PixelsPerUnit;
    // In stretches that follow the skyline, so that the clear sky above it is not filled in vain. The solid foot of
    // each stretch goes first, unblended where the sprite has a texture of its own, and hides what lies behind it.
    // On the first track, sixteen stretches a tile blend a twentieth fewer pixels than eight and fill faster; more of
    // them save fewer pixels than their pieces cost the driver.
    const auto startInTile = [&](int inTile) { return inTile == 0 ? 0 : entry.stepEnd[inTile - 1]; };
    const auto start = [&](int step) {
        const int tile = int(std::floor(float(step) / SkylineSteps));
        return float(tile) * entry.width + startInTile(step - tile * SkylineSteps);
    };
    const auto edge = [&](int step) { return corner.x + start(step) / PixelsPerUnit; };
    int first = int(std::floor((view.min.x - corner.x) * PixelsPerUnit / entry.width)) * SkylineSteps;
    while (edge(first + 1) <= view.min.x) ++first;
    for (const bool isSolid : {true, false}) {
        for (int step = first; edge(step) < view.max.x; ++step) {
            const int inTile = (step % SkylineSteps + SkylineSteps) % SkylineSteps;
            const float height = entry.isTile ? entry.skyline[inTile] : entry.height;
            const float solid = entry.isTile ? std::min(entry.solidBelow[inTile], height) : 0;
            const auto [from, to] = isSolid ? std::pair(0.f, solid) : std::pair(solid, height);
            if (from >= to) continue;
            painter.Patch(
                sprite, {{startInTile(inTile), from}, {entry.stepEnd[inTile], to}},
                {{edge(step), corner.y + from / PixelsPerUnit}, {edge(step + 1), corner.y + to / PixelsPerUnit}},
                1 / PixelsPerUnit, {colour}, isSolid);
        }
    }
    painter.Fill(Rect{view.min, {view.max.x, std::min(corner.y, view.max.y)}}, {foot * colour});
}

Sky::Sky(Sprite sprite, int order) : sprite(sprite) { this->order = order; }

void Sky::Draw(Painter& painter) const {
    if (!sprite) return;
    Painter world = painter.InWorld();
    const Rect view = world.View();
    const Vec2 scales = view.Size() / sprite.Size();
    const float scale = std::max(scales.x, scales.y);
    const Vec2 margin = (sprite.Size() - view.Size() / scale) / 2.f;
    world.Patch(sprite, {margin, sprite.Size() - margin}, view, scale, {colour});
}

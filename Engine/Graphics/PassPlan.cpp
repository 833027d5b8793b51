#include "Engine/Graphics/PassPlan.h"

#include <algorithm>

namespace {

constexpr float TileSide = 64;
/// Without a graphics card, an extra pass cost 15 driver threads about 0.75 ms a frame, and a rectangle's pixel about
/// 6.7 ns more on the slow path than on the fast one.
constexpr float PassCostInSlowPixels = 110'000;

}  // namespace

void PassPlan::Reset(Vec2 screenSize) {
    screen = screenSize;
    columns = int(std::ceil(screen.x / TileSide));
    rows = int(std::ceil(screen.y / TileSide));
    pass.clear();
}

bool PassPlan::Begins(std::span<const Piece> stretch) {
    next.assign(size_t(columns * rows), {});
    for (const Piece& piece : stretch) Spread(piece, next);
    if (pass.empty()) {
        pass.swap(next);
        return true;
    }
    // What each would send down the slow path in tiles where the other alone keeps to the fast one.
    float slowed = 0;
    for (size_t index = 0; index < pass.size(); ++index) {
        if (next[index].isSlow && !pass[index].isSlow) slowed += pass[index].rectanglePixels;
        if (pass[index].isSlow && !next[index].isSlow) slowed += next[index].rectanglePixels;
    }
    const bool begins = slowed > PassCostInSlowPixels;
    if (begins) {
        pass.swap(next);
    } else {
        for (size_t index = 0; index < pass.size(); ++index) {
            pass[index].rectanglePixels += next[index].rectanglePixels;
            pass[index].isSlow |= next[index].isSlow;
        }
    }
    return begins;
}

void PassPlan::Spread(const Piece& piece, std::vector<Tile>& tiles) const {
    const Rect box = piece.box.Within({{}, screen});
    if (box.IsEmpty()) return;
    const int left = int(box.min.x / TileSide), top = int(box.min.y / TileSide);
    const int right = std::min(columns, int(std::ceil(box.max.x / TileSide)));
    const int bottom = std::min(rows, int(std::ceil(box.max.y / TileSide)));
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            Tile& tile = tiles[size_t(row * columns + column)];
            if (!piece.isRectangle) {
                tile.isSlow = true;
                continue;
            }
            const Vec2 corner = Vec2(float(column), float(row)) * TileSide;
            const Vec2 size = box.Within({corner, corner + TileSide}).Size();
            tile.rectanglePixels += size.x * size.y;
        }
    }
}

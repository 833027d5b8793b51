#include "Engine/Ui/Image.h"

#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/SpriteTable.h"

namespace {

/// The part of `box` that `image` has filled.
Rect Filled(const Image& image, Rect box) {
    const int axis = image.fillFrom == Image::FillFrom::Left ? 0 : 1;
    if (image.fill < 1) box.max[axis] = box.min[axis] + box.Size()[axis] * image.fill;
    return box;
}

/// Stretches `source` over `box`, and draws what of it lies in `window`.
void DrawPatch(Painter& painter, const Image& image, const Rect& source, const Rect& box, const Rect& window,
               float scale) {
    const Rect shown = box.Within(window);
    if (shown.IsEmpty()) return;
    const Rect share = shown.ShareOf(box);
    painter.Patch(image.sprite, {source.At(share.min), source.At(share.max)}, shown, scale,
                  {image.colour, image.glows});
}

void DrawSliced(Painter& painter, const Image& image, const Rect& box, Vec2 lowBorder, Vec2 highBorder) {
    // Both ways alike, so that corners keep their shape.
    const Vec2 roomShare = box.Size() / (lowBorder + highBorder);
    const float scale = std::min({1.f, roomShare.x, roomShare.y});
    const Vec2 size = image.sprite.Size();
    // Borders that meet still leave a sliver to stretch.
    const Vec2 sources[]{{}, lowBorder, glm::max(size - highBorder, lowBorder + 0.01f), size};
    const Vec2 places[]{box.min, box.min + lowBorder * scale, box.max - highBorder * scale, box.max};
    // Where the middle is not stretched, the three cells across are the picture as it is, and one piece fills
    // faster than three: without a graphics card each piece costs more than its pixels.
    constexpr float Unstretched = 1.f / 64;
    const Vec2 stretch = places[2] - places[1] - (sources[2] - sources[1]) * scale;
    const glm::bvec2 isWhole = glm::lessThan(glm::abs(stretch), Vec2(Unstretched));
    // Cells to a piece, each way.
    const glm::ivec2 step(isWhole.x ? 3 : 1, isWhole.y ? 3 : 1);
    for (int y = 0; y < 3; y += step.y) {
        for (int x = 0; x < 3; x += step.x) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + step.x].x, lines[y + step.y].y}};
            };
            DrawPatch(painter, image, cell(sources), cell(places), Filled(image, box), scale);
        }
    }
}

void DrawFitted(Painter& painter, const Image& image, const Rect& box) {
    const Vec2 size = image.sprite.Size(), scales = box.Size() / size;
    const float scale = image.fit == Image::Fit::Inside ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
    const Vec2 reach = size * scale / 2.f;
    const Rect whole = image.fit == Image::Fit::Stretch ? box : Rect{box.Centre() - reach, box.Centre() + reach};
    DrawPatch(painter, image, {{}, size}, whole, Filled(image, whole.Within(box)), scale);
}

}  // namespace

void Image::Draw(Painter& painter) const {
    const Rect box = node->Box();
    if (box.IsEmpty() || !painter.Sees(box)) return;
    if (!sprite) return painter.Fill(Filled(*this, box), {colour, glows});

    const PackEntry& entry = SpriteTable::Entry(sprite);
    const Vec2 lowBorder(entry.sliceLeft, entry.sliceBottom), highBorder(entry.sliceRight, entry.sliceTop);
    if (lowBorder + highBorder == Vec2(0)) return DrawFitted(painter, *this, box);
    DrawSliced(painter, *this, box, lowBorder, highBorder);
}

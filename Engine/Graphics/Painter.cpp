/*
 * Turns shapes given in a node's space into textured quads on a draw list. A drawing method takes
 * its corners through `toScreen`, drops the shape if its box misses the clip, gets a region from
 * the atlas, and ends in `Add`, which snaps, tints and queues the quad. In rehearsal nothing is
 * dropped for being out of view, so the atlas still gets asked for pictures, but `Add` returns at
 * once. `For` and `ClippedTo` return altered copies that share the atlas and the list.
 */
#include "Engine/Graphics/Painter.h"

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/SpriteTable.h"
#include "Engine/Graphics/Text/Font.h"

namespace {

using Corners = Painter::Corners;

constexpr Rect Whole{{0, 0}, {1, 1}};
/// In screen pixels. Filling more than this without a texture is worth a draw call.
constexpr float LargeArea = 40'000;

// `Add` counts on this order: the first two corners take the foot's ink, the last two the top's.
Corners CornersOf(const Rect& box) { return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}; }

Corners operator*(const Transform& transform, Corners corners) {
    for (Vec2& corner : corners) corner = transform * corner;
    return corners;
}

Rect Around(const Corners& corners) {
    return {glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
            glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))};
}

/// An edge through the very centres of pixels may be left out on both its sides, and show as a seam.
Vec2 Snapped(Vec2 onScreen) {
    // Lands half a step off the grid, where no pixel centre lies: 10.5 becomes 336.5 / 32 =
    // 10.515625. Equal corners snap alike, so shapes that share an edge still meet.
    constexpr float StepsPerPixel = 32;
    return (glm::floor(onScreen * StepsPerPixel) + 0.5f) / StepsPerPixel;
}

// The longer axis decides, so that a picture stretched unevenly is fine enough in both directions.
float Zoom(const Transform& transform) { return std::max(glm::length(transform.right), glm::length(transform.up)); }

bool FillsScreen(Sprite sprite) {
    return SpriteTable::Entry(sprite).columns * SpriteTable::Entry(sprite).rows > 1'000'000;
}

// A region from the atlas covers just this box of the sprite, so `Whole` stands for the box and
// not for the untrimmed picture.
Rect TrimmedBox(Sprite sprite) {
    const PackEntry& entry = SpriteTable::Entry(sprite);
    return {{entry.left, entry.bottom}, {entry.right, entry.top}};
}

// Glowing ink keeps its colour but gets alpha 0, so that premultiplied blending adds it and covers
// nothing. Red 1 at alpha 0.5 gives 1 * 0.5 * 255 + 0.5, cut to 128.
std::array<uint8_t, 4> Premultiplied(Ink ink, float opacity) {
    const float alpha = Clamp01(ink.colour.a * opacity);
    const auto byte = [&](float channel) { return uint8_t(Clamp01(channel) * alpha * 255 + 0.5f); };
    return {byte(ink.colour.r), byte(ink.colour.g), byte(ink.colour.b), byte(ink.glows ? 0 : 1)};
}

}  // namespace

Painter::Painter(Atlas& atlas, DrawList* list, const Transform& worldToScreen, const Rect& clip)
    : atlas(&atlas), list(list), worldToScreen(worldToScreen), toScreen(worldToScreen), clip(clip) {}

// Starts from `worldToScreen`, not `toScreen`, so calls on the result of another do not pile up.
// The opacity is replaced too, not multiplied; the clip stays.
Painter Painter::For(const Transform& toWorld, float newOpacity) const {
    Painter painter = *this;
    painter.toScreen = worldToScreen * toWorld;
    painter.opacity = newOpacity;
    return painter;
}

// The clip can only shrink, and stays upright: a turned box clips to the upright box around it.
Painter Painter::ClippedTo(const Rect& box) const {
    Painter painter = *this;
    if (!IsRehearsing()) painter.clip = clip.Within(Around(toScreen * CornersOf(box)));
    return painter;
}

// Under a turned transform this is larger than what shows, but it leaves out nothing that does.
Rect Painter::View() const { return Around(toScreen.Inverse() * CornersOf(clip)); }

bool Painter::Sees(const Rect& box) const { return Shows(toScreen * CornersOf(box)); }

bool Painter::Shows(const Corners& onScreen) const {
    return IsRehearsing() || !clip.Within(Around(onScreen)).IsEmpty();
}

void Painter::Ready(Sprite sprite, float scale) {
    if (sprite) atlas->Find(sprite, Zoom(toScreen) * scale);
}

void Painter::Fill(const Corners& corners, Ink ink) {
    const Corners onScreen = toScreen * corners;
    if (!Shows(onScreen)) return;
    // The box around the shape is measured, so a long slanted strip counts as large too. 200 by
    // 200 is exactly the limit, and still takes the white pixel.
    const Vec2 size = Around(onScreen).Size();
    Add(size.x * size.y > LargeArea ? Region{nullptr, Whole, true, true} : atlas->WhitePixel(), Whole, onScreen, ink,
        ink);
}

void Painter::Fill(const Rect& box, Ink ink) {
    if (!box.IsEmpty()) Fill(CornersOf(box), ink);
}

void Painter::Stamp(Sprite sprite, const Transform& place, Ink ink) {
    if (!sprite) return;
    // Read from the right: the pivot moves to the origin, `place` takes pixels to units, and
    // `toScreen` takes those to the screen. The zoom of the product already counts screen pixels
    // to a source pixel, so no `scale` is asked for.
    const Transform pixelsToScreen = toScreen * place * Transform{.origin = -sprite.Pivot()};
    const Corners onScreen = pixelsToScreen * CornersOf(TrimmedBox(sprite));
    if (Shows(onScreen)) Add(atlas->Find(sprite, Zoom(pixelsToScreen), !IsRehearsing()), Whole, onScreen, ink, ink);
}

void Painter::Patch(Sprite sprite, const Rect& source, const Rect& box, float scale, Ink ink, bool isSolid) {
    const Rect trimmed = TrimmedBox(sprite), inked = source.Within(trimmed);
    if (inked.IsEmpty() || box.IsEmpty()) return;
    // Such a picture comes with a change of view, where a slow frame goes unseen, and it is dear to keep.
    if (IsRehearsing() && FillsScreen(sprite)) return;
    // Puts a part of the source at the same shares of `box`, so a trimmed rim stays empty: with a
    // source 100 wide over a box 10 wide, pixels 20 to 80 land on 2 to 8.
    const auto onScreen = [&](const Rect& part) {
        const Rect share = part.ShareOf(source);
        return toScreen * CornersOf({box.At(share.min), box.At(share.max)});
    };
    const Corners whole = onScreen(inked);
    if (!Shows(whole)) return;
    const Region& region = atlas->Find(sprite, Zoom(toScreen) * scale, !IsRehearsing());
    const Vec2 size = Around(whole).Size();
    // One level side and one upright side are enough, as a transform keeps opposite sides
    // parallel.
    const bool isUpright = whole[0].y == whole[1].y && whole[0].x == whole[3].x;
    if (isSolid || region.isOpaque || !isUpright || size.x * size.y < LargeArea) {
        return Add(region, inked.ShareOf(trimmed), whole, ink, ink, isSolid);
    }
    // Blending a clear pixel changes nothing, and a large picture is dear to fill: its clear middle is left out.
    const PackEntry& entry = SpriteTable::Entry(sprite);
    const float bandHeight = trimmed.Size().y / ClearBands;
    // Halved, a texel reaches further into the clear middle.
    const bool isWhole = region.halvings == 0;
    const float *clearFroms = isWhole ? entry.wholeClearFrom : entry.clearFrom,
                *clearTos = isWhole ? entry.wholeClearTo : entry.clearTo;
    const auto add = [&](const Rect& part) {
        const Corners corners = onScreen(part);
        if (!part.IsEmpty() && Shows(corners)) Add(region, part.ShareOf(trimmed), corners, ink, ink);
    };
    // Rows not yet added begin here, so that bands without a clear middle join into one quad. If,
    // of bands 10 high, only the one from 20 to 30 is clear in its middle, the quads are 0 to 20
    // in full width, the two sides of 20 to 30, and the rest from 30 up.
    float unsplitFrom = inked.min.y;
    for (int band = 0; band < ClearBands; ++band) {
        const float bottom = std::max(trimmed.min.y + float(band) * bandHeight, inked.min.y),
                    top = std::min(trimmed.min.y + float(band + 1) * bandHeight, inked.max.y);
        const float clearFrom = std::max(clearFroms[band], inked.min.x),
                    clearTo = std::min(clearTos[band], inked.max.x);
        if (bottom >= top || clearFrom >= clearTo) continue;
        add({{inked.min.x, unsplitFrom}, {inked.max.x, bottom}});
        add({{inked.min.x, bottom}, {clearFrom, top}});
        add({{clearTo, bottom}, {inked.max.x, top}});
        unsplitFrom = top;
    }
    add({{inked.min.x, unsplitFrom}, inked.max});
}

// Passed on as one of many, so a solid tile goes unblended even where its texture holds other
// pictures.
void Painter::Band(Sprite tile, float from, float to, const Corners& corners, float scale, Ink ink) {
    const Corners onScreen = toScreen * corners;
    if (Shows(onScreen))
        Add(atlas->Find(tile, Zoom(toScreen) * scale, !IsRehearsing()), {{from, 0}, {to, 1}}, onScreen, ink, ink, false,
            true);
}

void Painter::Letter(char32_t code, const Transform& place, bool isOutline, Colour top, Colour foot) {
    // The letter's real box is known only after the lookup in the atlas. This roomy one spares
    // that lookup for letters out of view.
    constexpr Rect LargestLetter{{-0.5f, -0.5f}, {1.5f, 1.5f}};
    const Transform emsToScreen = toScreen * place;
    if (!Shows(emsToScreen * CornersOf(LargestLetter))) return;
    const auto& [region, box] = atlas->Find(code, Zoom(emsToScreen), isOutline, !IsRehearsing());
    // Measured from the baseline and not within the letter's own box, so that low and tall letters
    // in a line share one run of colour.
    const auto inkAt = [&](float height) { return Ink{EaseTowards(foot, top, height / Font::CapitalHeight())}; };
    Add(region, Whole, emsToScreen * CornersOf(box), inkAt(box.max.y), inkAt(box.min.y));
}

void Painter::Add(const Region& region, const Rect& part, const Corners& onScreen, Ink top, Ink foot, bool isSolidPart,
                  bool isOneOfMany) {
    if (IsRehearsing()) return;
    const auto upper = Premultiplied(top, opacity), lower = Premultiplied(foot, opacity);
    // All four bytes must be 0 in both inks. Testing alpha alone would drop glowing ink, whose
    // alpha is always 0.
    if (upper == lower && upper == decltype(upper){}) return;
    const Corners uv = CornersOf({region.uv.At(part.min), region.uv.At(part.max)});
    // Tested on the rounded bytes, so an opacity of 0.999 still counts as solid: 0.999 * 255 + 0.5
    // is cut to 255.
    const bool isSolid = (region.isOpaque || isSolidPart) && upper[3] == 255 && lower[3] == 255;
    Quad quad;
    for (size_t corner = 0; corner < quad.size(); ++corner) {
        quad[corner] = {Snapped(onScreen[corner]), corner < 2 ? lower : upper, uv[corner]};
    }
    // Unblended, a solid quad is filled faster, but it cannot share a draw call with blended ones from its texture:
    // worth it where it has the texture to itself, or comes with many more like it.
    list->Add({region.texture, !(isSolid && (region.isAlone || isOneOfMany)), clip}, quad, isSolid);
}

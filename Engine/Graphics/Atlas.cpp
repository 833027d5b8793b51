#include "Engine/Graphics/Atlas.h"

#include <SDL.h>

#include "Engine/Graphics/OpenGl.h"
#include "Engine/Graphics/SpriteTable.h"
#include "Engine/Graphics/Text/Font.h"

namespace {

constexpr int MostHalvings = 3;
/// Linear filtering begins to skip texels, and so to shimmer, near two to a pixel.
constexpr float MostTexelsPerPixel = 1.85f;
/// Letters come in sizes half an octave apart, a little finer than the screen: crisp wherever they fall on it.
constexpr float LetterOversampling = 1.3f;
constexpr float SmallestLetterStep = 8, LargestLetterStep = 16;
/// A picture larger than this share of a page stays off the pages.
constexpr int PageShare = 40;
/// A padded copy of a whole backdrop would take megabytes.
constexpr int RowsPerUpload = 64;

}  // namespace

const Region& Atlas::Find(Sprite sprite, float zoom) {
    const PackEntry& entry = SpriteTable::Entry(sprite);
    const float texelsPerPixel = float(entry.columns) / (entry.right - entry.left) / zoom;
    int halvings = 0;
    while (halvings < MostHalvings && texelsPerPixel > MostTexelsPerPixel * float(1 << halvings)) ++halvings;

    Region& region = sprites[SpriteTable::IndexOf(sprite) * (MostHalvings + 1) + halvings];
    if (!region.texture) {
        Bitmap bitmap = SpriteTable::Decode(sprite);
        while (halvings-- > 0) bitmap = bitmap.Halved();
        region = Store(bitmap, entry.isTile, entry.isOpaque);
    }
    return region;
}

const Atlas::Letter& Atlas::Find(char32_t code, float size, bool isOutline) {
    const float step =
        std::clamp(std::ceil(2 * std::log2(size * LetterOversampling)), SmallestLetterStep, LargestLetterStep);
    Letter& letter = letters[uint64_t(code) << 32 | uint64_t(step) << 1 | isOutline];
    if (!letter.region.texture) {
        const Font::Glyph glyph = Font::Rasterise(code, int(std::exp2(step / 2)), isOutline);
        letter = {Store(glyph.bitmap), glyph.box};
    }
    return letter;
}

const Region& Atlas::WhitePixel() {
    if (!whitePixel.texture) {
        Bitmap white(1, 1);
        white.pixels = {0xffffffff};
        whitePixel = Store(white, false, true);
    }
    return whitePixel;
}

void Atlas::Clear(int newPageSide) {
    Atlas fresh(target);
    fresh.pageSide = newPageSide;
    // Making a page takes longer than filling it, so the first one is kept.
    if (!pages.empty() && newPageSide == pageSide) {
        SDL_Texture* page = pages.front().texture;
        fresh.textures = {*std::ranges::find(textures, page, [](const auto& texture) { return texture.get(); })};
        fresh.pages = {{page, PagePlan(pageSide)}};
    }
    *this = std::move(fresh);
}

Region Atlas::Store(const Bitmap& bitmap, bool isTile, bool isOpaque) {
    const int columns = bitmap.columns + 2, rows = bitmap.rows + 2;
    const auto [texture, size, corner, isAlone] = PlaceFor(columns, rows);
    for (int row = 0; row < rows; row += RowsPerUpload) {
        const Bitmap band = bitmap.Padded(isTile, row, std::min(RowsPerUpload, rows - row));
        OpenGl::Upload(target, texture, corner.x, corner.y + row, band);
    }
    pixelCount += size_t(columns * rows);

    const Vec2 lowerLeft(corner.x + 1, corner.y + rows - 1), upperRight(corner.x + columns - 1, corner.y + 1);
    return {texture, {lowerLeft / size, upperRight / size}, isOpaque, isAlone};
}

Atlas::Place Atlas::PlaceFor(int columns, int rows) {
    if (columns * rows > pageSide * pageSide / PageShare || std::max(columns, rows) > pageSide / 2) {
        return {NewTexture(columns, rows), Vec2(columns, rows), {}, true};
    }
    for (auto& [texture, plan] : pages) {
        if (const auto corner = plan.Take(columns, rows)) return {texture, Vec2(float(plan.Side())), *corner, false};
    }
    // A further page is needed in mid-scene, where making a full one would be felt.
    const int side = pages.empty() ? pageSide : pageSide / 2;
    pages.push_back({NewTexture(side, side), PagePlan(side)});
    return PlaceFor(columns, rows);
}

SDL_Texture* Atlas::NewTexture(int columns, int rows) {
    return textures.emplace_back(OpenGl::NewTexture(target, columns, rows), SDL_DestroyTexture).get();
}

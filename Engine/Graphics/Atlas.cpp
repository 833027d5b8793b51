#include "Engine/Graphics/Atlas.h"

#include <SDL.h>

#include <stdexcept>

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
constexpr int PageShare = 32;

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
    const Bitmap padded = bitmap.Padded(isTile);
    const bool isLarge = std::ssize(padded.pixels) > pageSide * pageSide / PageShare ||
                         std::max(padded.columns, padded.rows) > pageSide / 2;
    const auto [texture, corner] = isLarge ? std::pair(NewTexture(padded.columns, padded.rows), PagePlan::Corner{})
                                           : RoomFor(padded.columns, padded.rows);
    const SDL_Rect place{corner.x, corner.y, padded.columns, padded.rows};
    SDL_UpdateTexture(texture, &place, padded.pixels.data(), padded.columns * int(sizeof(uint32_t)));
    pixelCount += padded.pixels.size();

    const Vec2 size = isLarge ? Vec2(place.w, place.h) : Vec2(float(pageSide));
    const Vec2 lowerLeft(place.x + 1, place.y + place.h - 1), upperRight(place.x + place.w - 1, place.y + 1);
    return {texture, {lowerLeft / size, upperRight / size}, isOpaque, isLarge};
}

std::pair<SDL_Texture*, PagePlan::Corner> Atlas::RoomFor(int columns, int rows) {
    for (auto& [texture, plan] : pages) {
        if (const auto corner = plan.Take(columns, rows)) return {texture, *corner};
    }
    auto& [texture, plan] = pages.emplace_back(Page{NewTexture(pageSide, pageSide), PagePlan(pageSide)});
    return {texture, plan.Take(columns, rows).value()};
}

SDL_Texture* Atlas::NewTexture(int columns, int rows) {
    SDL_Texture* texture = SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, columns, rows);
    if (!texture) throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
    OpenGl::UseScreenByteOrder(target, texture);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return textures.emplace_back(texture, SDL_DestroyTexture).get();
}

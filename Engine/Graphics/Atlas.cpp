#include "Engine/Graphics/Atlas.h"

#include <SDL.h>

#include <chrono>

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

const Region& Atlas::Find(Sprite sprite, float zoom, bool mayBorrow) {
    const PackEntry& entry = SpriteTable::Entry(sprite);
    const float texelsPerPixel = float(entry.columns) / (entry.right - entry.left) / zoom;
    int halvings = 0;
    while (halvings < MostHalvings && texelsPerPixel > MostTexelsPerPixel * float(1 << halvings)) ++halvings;

    const int first = SpriteTable::IndexOf(sprite) * (MostHalvings + 1), key = first + halvings;
    if (const auto made = sprites.find(key); made != sprites.end()) return made->second;
    if (mayBorrow) {
        for (const int near : {halvings - 1, halvings + 1}) {
            const auto made = near >= 0 && near <= MostHalvings ? sprites.find(first + near) : sprites.end();
            if (made == sprites.end()) continue;
            lateSprites.insert(key);
            return made->second;
        }
    }
    return MakeSprite(key);
}

const Atlas::Letter& Atlas::Find(char32_t code, float size, bool isOutline, bool mayBorrow) {
    const float step =
        std::clamp(std::ceil(2 * std::log2(size * LetterOversampling)), SmallestLetterStep, LargestLetterStep);
    const auto keyOf = [&](float anyStep) { return uint64_t(code) << 32 | uint64_t(anyStep) << 1 | isOutline; };
    if (const auto made = letters.find(keyOf(step)); made != letters.end()) return made->second;
    if (mayBorrow) {
        // Finer first: a letter drawn smaller stays sharp.
        for (const float near : {step + 1, step - 1, step + 2, step - 2}) {
            const auto made =
                near >= SmallestLetterStep && near <= LargestLetterStep ? letters.find(keyOf(near)) : letters.end();
            if (made == letters.end()) continue;
            lateLetters.insert(keyOf(step));
            return made->second;
        }
    }
    return MakeLetter(keyOf(step));
}

void Atlas::CatchUp(double seconds) {
    const auto start = std::chrono::steady_clock::now();
    const auto isDue = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds;
    };
    while (!lateSprites.empty() && isDue()) {
        const int key = *lateSprites.begin();
        lateSprites.erase(lateSprites.begin());
        if (!sprites.contains(key)) MakeSprite(key);
    }
    while (!lateLetters.empty() && isDue()) {
        const uint64_t key = *lateLetters.begin();
        lateLetters.erase(lateLetters.begin());
        if (!letters.contains(key)) MakeLetter(key);
    }
}

Region& Atlas::MakeSprite(int key) {
    const Sprite sprite = SpriteTable::At(key / (MostHalvings + 1));
    const PackEntry& entry = SpriteTable::Entry(sprite);
    Bitmap bitmap = SpriteTable::Decode(sprite);
    for (int halvings = key % (MostHalvings + 1); halvings > 0; --halvings) bitmap = bitmap.Halved();
    return sprites[key] = Store(bitmap, entry.isTile, entry.isOpaque);
}

Atlas::Letter& Atlas::MakeLetter(uint64_t key) {
    const int step = int(key >> 1 & 0x7fffffff);
    const Font::Glyph glyph = Font::Rasterise(char32_t(key >> 32), int(std::exp2(float(step) / 2)), key & 1);
    return letters[key] = {Store(glyph.bitmap), glyph.box};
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

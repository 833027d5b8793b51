#include "Engine/Graphics/Atlas.h"

#include <SDL.h>

#include <chrono>
#include <cmath>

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
/// A picture larger than this share of a page is not worth a further page.
constexpr int PageShare = 40;
/// The first page begins with this share of its rows, which a screen of few pictures fills, and is given the rest
/// when it needs them: the driver clears a texture's memory when it is made, and the first frame waits for that.
constexpr int FirstRowsShare = 6;
/// Pictures are unpacked and sent a band at a time: a whole backdrop would take megabytes more at once. The bands
/// use the same room again, since handing it back to the system and faulting it in anew took longer than unpacking.
constexpr int RowsPerUpload = 64;

const Region Unmade;

}  // namespace

const Region& Atlas::Find(Sprite sprite, float zoom, bool mayBorrow) {
    const PackEntry& entry = SpriteTable::Entry(sprite);
    const float texelsPerPixel = float(entry.columns) / (entry.right - entry.left) / zoom;
    int halvings = 0;
    while (halvings < MostHalvings && texelsPerPixel > MostTexelsPerPixel * float(1 << halvings)) ++halvings;

    const int first = SpriteTable::IndexOf(sprite) * (MostHalvings + 1), key = first + halvings;
    if (const auto made = sprites.find(key); made != sprites.end()) return made->second;
    if (isForeseeing) {
        lateSprites.insert(key);
        return Unmade;
    }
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
    if (isForeseeing) {
        lateLetters.insert(keyOf(step));
        static const Letter UnmadeLetter;
        return UnmadeLetter;
    }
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
    // A large picture is made a band at a time, over as many frames as it takes.
    while ((making || !lateSprites.empty()) && isDue()) {
        if (!making) {
            const int key = *lateSprites.begin();
            lateSprites.erase(lateSprites.begin());
            if (!sprites.contains(key)) making.emplace(Begin(key));
        } else if (!Continue(*making)) {
            making.reset();
        }
    }
    while (!lateLetters.empty() && isDue()) {
        const uint64_t key = *lateLetters.begin();
        lateLetters.erase(lateLetters.begin());
        if (!letters.contains(key)) MakeLetter(key);
    }
}

Region& Atlas::MakeSprite(int key) {
    // What is on its way already is finished; anything else goes on while this one is made.
    std::optional<Making> now;
    Making& sprite = making && making->key == key ? *making : now.emplace(Begin(key));
    while (Continue(sprite)) {
    }
    if (!now) making.reset();
    return sprites[key];
}

Atlas::Making Atlas::Begin(int key) {
    const Sprite sprite = SpriteTable::At(key / (MostHalvings + 1));
    const PackEntry& entry = SpriteTable::Entry(sprite);
    const int halvings = key % (MostHalvings + 1);
    int columns = entry.columns, rows = entry.rows;
    for (int step = 0; step < halvings; ++step) columns = (columns + 1) / 2, rows = (rows + 1) / 2;
    return {key, halvings, bool(entry.isOpaque), Reserve(columns, rows, entry.isTile, entry.isOpaque),
            SpriteReader(sprite, RowsPerUpload << halvings)};
}

bool Atlas::Continue(Making& sprite) {
    if (!sprite.reader.Next(sprite.band)) {
        sprites[sprite.key] = RegionOf(sprite.filling, sprite.isOpaque, sprite.halvings);
        return false;
    }
    const Bitmap* band = &sprite.band;
    for (int step = 0; step < sprite.halvings; ++step) {
        Bitmap& half = sprite.halves[step % 2];
        band->HalveInto(half);
        band = &half;
    }
    Fill(sprite.filling, *band);
    return true;
}

Atlas::Letter& Atlas::MakeLetter(uint64_t key) {
    const int step = int(key >> 1 & 0x7fffffff);
    const Font::Glyph glyph = Font::Rasterise(char32_t(key >> 32), int(std::exp2(float(step) / 2)), key & 1);
    return letters[key] = {Store(glyph.bitmap, false), glyph.box};
}

const Region& Atlas::WhitePixel() {
    if (!whitePixel.texture) {
        Bitmap white(1, 1);
        white.pixels = {0xffffffff};
        whitePixel = Store(white, true);
    }
    return whitePixel;
}

void Atlas::Clear(int newPageSide) {
    Atlas fresh(target);
    fresh.pageSide = newPageSide;
    fresh.lengthenings = lengthenings;
    // Making a page takes longer than filling it, so the first one is kept.
    if (!pages.empty() && newPageSide == pageSide) {
        const Page& page = pages.front();
        fresh.textures = {*std::ranges::find(textures, page.texture, [](const auto& each) { return each.get(); })};
        fresh.pages = {{page.texture, PagePlan(pageSide), page.rows}};
    }
    const bool destroys = textures.size() > fresh.textures.size();
    *this = std::move(fresh);
    if (destroys) OpenGl::LetGo(target);
}

Region Atlas::Store(const Bitmap& bitmap, bool isOpaque) {
    Filling filling = Reserve(bitmap.columns, bitmap.rows, false, isOpaque);
    Fill(filling, bitmap);
    return RegionOf(filling, isOpaque);
}

Atlas::Filling Atlas::Reserve(int columns, int rows, bool isTile, bool isOpaque) {
    pixelCount += size_t((columns + 2) * (rows + 2));
    return {PlaceFor(columns + 2, rows + 2, isOpaque), columns, rows, isTile};
}

void Atlas::Fill(Filling& filling, const Bitmap& band) {
    // The border row above the picture comes with its first band, the one below with its last.
    const bool isFirst = filling.filledRows == 0, isLast = filling.filledRows + band.rows == filling.rows;
    band.PadInto(padded, filling.isTile, isFirst ? 0 : 1, band.rows + isFirst + isLast);
    const auto& [texture, size, corner, isAlone] = filling.place;
    OpenGl::Upload(target, texture, corner.x, corner.y + (isFirst ? 0 : filling.filledRows + 1), padded);
    filling.filledRows += band.rows;
}

Region Atlas::RegionOf(const Filling& filling, bool isOpaque, int halvings) {
    const auto& [texture, size, corner, isAlone] = filling.place;
    const Vec2 lowerLeft(corner.x + 1, corner.y + filling.rows + 1);
    const Vec2 upperRight(corner.x + filling.columns + 1, corner.y + 1);
    return {texture, {lowerLeft / size, upperRight / size}, isOpaque, isAlone, halvings};
}

Atlas::Place Atlas::PlaceFor(int columns, int rows, bool isOpaque) {
    const bool isLarge = columns * rows > pageSide * pageSide / PageShare;
    const auto alone = [&]() -> Place { return {NewTexture(columns, rows), Vec2(columns, rows), {}, true}; };
    // A large solid picture is drawn unblended from a texture of its own. A large clear one takes room that a page
    // has spare, but no page is made for it.
    if (std::max(columns, rows) > pageSide / 2 || (isLarge && isOpaque)) return alone();
    if (pages.empty()) {
        const int firstRows = OpenGl::CanLengthen(target) ? pageSide / FirstRowsShare : pageSide;
        pages.push_back({NewTexture(pageSide, firstRows), PagePlan(pageSide), firstRows});
    }
    for (Page& page : pages) {
        const auto corner = page.plan.Take(columns, rows);
        if (!corner) continue;
        if (corner->y + rows > page.rows) Lengthen(page);
        return {page.texture, Vec2(page.plan.Side(), page.rows), *corner, false};
    }
    if (isLarge) return alone();
    // A further page is needed in mid-scene, where making a full one would be felt, and most of it would stay empty.
    const int needed = (std::max(columns, rows) + 63) / 64 * 64;
    const int side = std::clamp(needed, pageSide / 4, pageSide / 2);
    pages.push_back({NewTexture(side, side), PagePlan(side), side});
    return PlaceFor(columns, rows, isOpaque);
}

void Atlas::Lengthen(Page& page) {
    const int side = page.plan.Side();
    OpenGl::Lengthen(target, page.texture, side, page.rows, side);
    // Texture coordinates are shares of the rows, and each picture's edges lie on whole texels.
    const auto moveDown = [&](Region& region) {
        if (region.texture != page.texture) return;
        for (float* v : {&region.uv.min.y, &region.uv.max.y}) *v = std::round(*v * float(page.rows)) / float(side);
    };
    for (auto& [key, region] : sprites) moveDown(region);
    for (auto& [key, letter] : letters) moveDown(letter.region);
    moveDown(whitePixel);
    if (making && making->filling.place.texture == page.texture) making->filling.place.textureSize.y = float(side);
    page.rows = side;
    ++lengthenings;
}

SDL_Texture* Atlas::NewTexture(int columns, int rows) {
    return textures.emplace_back(OpenGl::NewTexture(target, columns, rows), SDL_DestroyTexture).get();
}

#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/PagePlan.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteTable.h"

struct SDL_Renderer;
struct SDL_Texture;

/// Where a picture lies in a texture.
struct Region {
    SDL_Texture* texture = nullptr;
    /// The texture coordinates of its lower left and upper right corners.
    Rect uv;
    bool isOpaque = false;
    /// It has the texture to itself, so drawing it unblended costs no further draw call.
    bool isAlone = false;
    /// How many times the sprite was halved from its baked size.
    int halvings = 0;
};

/// The textures of the current scene. Sprites and letters go onto shared pages when they are first asked for, at a
/// size that suits the screen; a large solid sprite, or one that no page has room for, gets a texture of its own.
class Atlas {
public:
    /// A letter's picture, and the box that it covers, in ems from the pen.
    struct Letter {
        Region region;
        Rect box;
    };

    explicit Atlas(SDL_Renderer* target) : target(target) {}

    /// `zoom` is the number of screen pixels to a pixel of the sprite's source. With `mayBorrow`, a size that is not
    /// ready yet is stood in for by a ready one of at most twice or half its size, and made later by `CatchUp`.
    const Region& Find(Sprite sprite, float zoom, bool mayBorrow = false);
    /// `size` is an em in screen pixels.
    const Letter& Find(char32_t code, float size, bool isOutline, bool mayBorrow = false);
    const Region& WhitePixel();
    /// Makes what was borrowed for, or foreseen, one band of a picture at a time, while less than so many seconds
    /// have gone.
    void CatchUp(double seconds);
    /// While this is on, what is not made yet is found as nothing, and made later by `CatchUp`.
    bool isForeseeing = false;

    /// All that has been stored since the last `Clear`.
    size_t PixelCount() const { return pixelCount; }
    void Clear(int newPageSide);
    /// How often a page has been given more rows, which moves the texture coordinates of all that lies on it.
    int Lengthenings() const { return lengthenings; }

private:
    struct Page {
        SDL_Texture* texture;
        PagePlan plan;
        /// How many of the plan's rows, from the top, the texture has.
        int rows;
    };

    struct Place {
        SDL_Texture* texture;
        Vec2 textureSize;
        PagePlan::Corner corner;
        bool isAlone;
    };

    /// A picture on its way onto a texture, with a border of one pixel.
    struct Filling {
        Place place;
        int columns, rows;
        bool isTile;
        int filledRows = 0;
    };

    /// A sprite on its way onto a texture, maybe over several frames.
    struct Making {
        int key, halvings;
        bool isOpaque;
        Filling filling;
        SpriteReader reader;
        Bitmap band;
        std::array<Bitmap, 2> halves;
    };

    Region& MakeSprite(int key);
    Making Begin(int key);
    /// Sends the next band, or else files the finished sprite and says so.
    bool Continue(Making& sprite);
    Letter& MakeLetter(uint64_t key);

    Region Store(const Bitmap& bitmap, bool isOpaque);
    Filling Reserve(int columns, int rows, bool isTile, bool isOpaque);
    /// The next rows of the picture.
    void Fill(Filling& filling, const Bitmap& band);
    static Region RegionOf(const Filling& filling, bool isOpaque, int halvings = 0);
    Place PlaceFor(int columns, int rows, bool isOpaque);
    /// Gives the page all the rows of its plan.
    void Lengthen(Page& page);
    SDL_Texture* NewTexture(int columns, int rows);

    SDL_Renderer* target;
    std::vector<std::shared_ptr<SDL_Texture>> textures;
    std::vector<Page> pages;
    std::unordered_map<int, Region> sprites;
    std::unordered_map<uint64_t, Letter> letters;
    /// The keys of what was borrowed for, or foreseen.
    std::set<int> lateSprites;
    std::set<uint64_t> lateLetters;
    std::optional<Making> making;
    /// The band on its way, with its border.
    Bitmap padded;
    Region whitePixel;
    int pageSide = 0;
    size_t pixelCount = 0;
    int lengthenings = 0;
};

#include "Engine/Graphics/Text/Font.h"

#include <SDL_ttf.h>

#include <memory>
#include <unordered_map>

#include "Engine/Core/Assets.h"

namespace {

/// The library measures in whole pixels, so it is asked at a size where they are fine enough.
constexpr int MeasuringSize = 1000;
constexpr float OutlineWidth = 0.1f;

/// One font file, opened once for measuring and once for drawing at changing sizes.
class Face {
public:
    explicit Face(const char* file) : ruler(Open(file)), pen(Open(file)) {}

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(ruler.get(), code); }
    TTF_Font* Ruler() const { return ruler.get(); }
    TTF_Font* Pen(int size) const {
        TTF_SetFontSize(pen.get(), size);
        return pen.get();
    }

private:
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    static Handle Open(const char* file) {
        Handle font(TTF_Init() == 0 ? TTF_OpenFont(Assets::Path(file).c_str(), MeasuringSize) : nullptr, TTF_CloseFont);
        if (!font) throw AssetError(file, TTF_GetError());
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    Handle ruler, pen;
};

const Face& MainFace() {
    static const Face face("Fonts/Play-Bold.otf");
    return face;
}

const Face& FaceFor(char32_t code) {
    if (MainFace().Has(code)) return MainFace();
    static const Face fallback("Fonts/Mplus1-Bold.otf");
    return fallback;
}

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;

    Metrics(TTF_Font* font, char32_t code) { TTF_GlyphMetrics32(font, code, &left, &right, &bottom, &top, &advance); }
};

/// Between bars, so that the bearings of the first and last letter do not count.
float ShapedWidth(std::initializer_list<char32_t> codes) {
    std::vector<Uint16> text{'|'};
    text.insert(text.end(), codes.begin(), codes.end());
    text.insert(text.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(MainFace().Ruler(), text.data(), &width, nullptr);
    return float(width) / MeasuringSize;
}

uint32_t WhiteWith(uint32_t alpha) { return alpha * 0x01010101; }

/// Every pixel on the letter's edge lays down a disc. `letter` has a clear margin wider than `radius`.
Bitmap Grown(const Bitmap& letter, float radius) {
    const int reach = int(std::ceil(radius));
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) disc.push_back(int(255 * (radius - glm::length(Vec2(x, y)))));
    }
    Bitmap grown = letter;
    for (int y = reach; y < letter.rows - reach; ++y) {
        for (int x = reach; x < letter.columns - reach; ++x) {
            const uint32_t* pixel = letter.Row(y) + x;
            const uint32_t neighbours = pixel[-1] & pixel[1] & pixel[-letter.columns] & pixel[letter.columns];
            if (*pixel == 0 || neighbours == WhiteWith(255)) continue;
            const int alpha = int(*pixel >> 24), *cover = disc.data();
            for (int row = y - reach; row <= y + reach; ++row) {
                for (uint32_t *at = grown.Row(row) + x - reach, *last = at + 2 * reach; at <= last; ++at) {
                    *at = std::max(*at, WhiteWith(std::clamp(*cover++ + alpha, 0, 255)));
                }
            }
        }
    }
    return grown;
}

}  // namespace

bool Font::Has(char32_t code) { return FaceFor(code).Has(code); }

float Font::Advance(char32_t code) {
    static std::unordered_map<char32_t, float> advances;
    const auto [known, isNew] = advances.try_emplace(code);
    if (isNew) {
        // Play's hard sign is drawn far wider than it advances, and would run into the next letter.
        const Metrics metrics(FaceFor(code).Ruler(), code);
        known->second = float(code == U'ъ' ? metrics.left + metrics.right : metrics.advance) / MeasuringSize;
    }
    return known->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    static std::unordered_map<uint64_t, float> pairs;
    const auto [known, isNew] = pairs.try_emplace(uint64_t(left) << 32 | right);
    // The font keeps its kerning where only the shaper reads it, so it is told from the width of the shaped pair.
    if (isNew && MainFace().Has(left) && MainFace().Has(right)) {
        known->second = ShapedWidth({left, right}) - ShapedWidth({left}) - ShapedWidth({right}) + ShapedWidth({});
    }
    return known->second;
}

float Font::CapitalHeight() {
    static const float height = float(Metrics(MainFace().Ruler(), 'H').top) / MeasuringSize;
    return height;
}

Font::Glyph Font::Rasterise(char32_t code, int pixelsPerEm, bool isOutline) {
    TTF_Font* font = FaceFor(code).Pen(pixelsPerEm);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!line) return {Bitmap(1, 1)};

    // The surface is a whole line of text high; only the letter is kept.
    const Metrics metrics(font, code);
    const auto em = float(pixelsPerEm);
    const int margin = 1 + (isOutline ? int(std::ceil(OutlineWidth * em)) : 0);
    const int firstColumn = std::max(metrics.left, 0), firstRow = std::max(TTF_FontAscent(font) - metrics.top, 0);
    const int columns = std::clamp(metrics.right - metrics.left, 0, std::max(line->w - firstColumn, 0));
    const int rows = std::clamp(metrics.top - metrics.bottom, 0, std::max(line->h - firstRow, 0));
    Bitmap letter(columns + 2 * margin, rows + 2 * margin);
    for (int y = 0; y < rows; ++y) {
        const uint32_t* source = static_cast<uint32_t*>(line->pixels) + (firstRow + y) * line->pitch / 4 + firstColumn;
        for (int x = 0; x < columns; ++x) letter.Row(y + margin)[x + margin] = WhiteWith(source[x] >> 24);
    }
    const Vec2 corner(metrics.left - margin, metrics.top - rows - margin);
    const Rect box{corner / em, (corner + Vec2(letter.columns, letter.rows)) / em};
    return {isOutline ? Grown(letter, OutlineWidth * em) : letter, box};
}

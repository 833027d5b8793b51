#include "Engine/Graphics/Text/Font.h"

#include <SDL_ttf.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/Core/Assets.h"

namespace {

/// The library measures in whole pixels, so it is asked at a size where they are fine enough.
constexpr int MeasuringSize = 1000;
constexpr float OutlineWidth = 0.1f;

/// One font file, opened once for measuring and once for drawing at changing sizes.
class Face {
public:
    explicit Face(const char* file) : bytes(Read(file)), ruler(Open(file, bytes)), pen(Open(file, bytes)) {}

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(ruler.get(), code); }
    TTF_Font* Ruler() const { return ruler.get(); }
    TTF_Font* Pen(int size) const {
        TTF_SetFontSize(pen.get(), size);
        return pen.get();
    }

private:
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    /// Read from a file, each glyph would cost the library a seek and a read.
    static std::string Read(const char* file) {
        std::ifstream stream(Assets::Path(file), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        if (!stream) throw AssetError(file, "the font cannot be read");
        return bytes;
    }

    static Handle Open(const char* file, const std::string& bytes) {
        SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        Handle font(TTF_Init() == 0 ? TTF_OpenFontRW(memory, 1, MeasuringSize) : nullptr, TTF_CloseFont);
        if (!font) throw AssetError(file, TTF_GetError());
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    std::string bytes;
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

/// Every pixel of the letter lays down a disc. A sweep each way hands on which of them lies nearest.
Bitmap Grown(const Bitmap& letter, float radius) {
    struct Source {
        Vec2 place{0};
        float ink = 0, cover = -INFINITY;
    };
    const int stride = letter.columns + 2;
    std::vector<Source> nearest(size_t(stride * (letter.rows + 2)));
    Bitmap grown = letter;
    for (const int way : {1, -1}) {
        for (int row = 0; row < letter.rows; ++row) {
            for (int column = 0; column < letter.columns; ++column) {
                const int x = way > 0 ? column : letter.columns - 1 - column, y = way > 0 ? row : letter.rows - 1 - row;
                Source* here = &nearest[size_t((y + 1) * stride + x + 1)];
                const auto offer = [&](Vec2 place, float ink) {
                    if (ink == 0) return;
                    const float cover = ink + radius - glm::distance(place, Vec2(x, y));
                    if (cover > here->cover) *here = {place, ink, cover};
                };
                offer(Vec2(x, y), float(letter.Row(y)[x] >> 24) / 255);
                for (const int step : {1, stride - 1, stride, stride + 1}) {
                    offer(here[-way * step].place, here[-way * step].ink);
                }
                grown.Row(y)[x] = WhiteWith(uint32_t(255 * Clamp01(here->cover)));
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

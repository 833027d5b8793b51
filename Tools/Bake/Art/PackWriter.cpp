#include "Tools/Bake/Art/PackWriter.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <ranges>
#include <span>
#include <stdexcept>
#include <tuple>

namespace {

constexpr int LongestSide = 4000;
/// Clear pixels kept around a trimmed sprite, so that its edge stays smooth when it is drawn small.
constexpr int Margin = 4;
/// Solid pixels left out of a solid foot, and clear ones out of a clear stretch, as the game halves a picture up to
/// so many times and smooths its pixels.
constexpr int SolidMargin = 16;
/// Clear pixels left out of a clear stretch of a picture that is drawn at its full size or larger: smoothing reaches
/// one pixel, and the edge of what is drawn may fall a screen pixel, up to two of the picture's, either way.
constexpr int WholeMargin = 4;
constexpr int CompressionLevel = 9;
/// Matches reach back at most a megabyte, so the game unpacks a large picture band by band with no more than that
/// held beside it. A wider window saves less than a thousandth of the packs.
constexpr int WindowLog = 20;

struct Area {
    int left, top, right, bottom;
};

Area Trimmed(const std::vector<uint32_t>& pixels, int columns, int rows) {
    Area ink{columns, rows, 0, 0};
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (pixels[y * columns + x] == 0) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
        }
    }
    if (ink.right == 0) return {0, 0, 1, 1};
    return {std::max(ink.left - Margin, 0), std::max(ink.top - Margin, 0), std::min(ink.right + Margin, columns),
            std::min(ink.bottom + Margin, rows)};
}

/// How high the ink reaches in each column of a tile, with a margin around it, and how high from the foot each column
/// is solid, less a margin, in rows. The margins reach across the tile's edges into the next one.
struct Profile {
    std::vector<int> ink, solid;
};

Profile ProfileOf(const std::vector<uint32_t>& pixels, int columns, int rows) {
    std::vector<int> ink(size_t(columns), 0), solid(size_t(columns), 0);
    for (int x = 0; x < columns; ++x) {
        int y = 0;
        while (y < rows && pixels[size_t(y) * size_t(columns) + size_t(x)] == 0) ++y;
        ink[size_t(x)] = rows - y;
        int height = 0;
        while (height < rows && pixels[size_t(rows - 1 - height) * size_t(columns) + size_t(x)] >> 24 == 255) ++height;
        solid[size_t(x)] = height;
    }
    const auto near = [&](const std::vector<int>& heights, int x, int margin) {
        return std::views::iota(x - margin, x + margin + 1) |
               std::views::transform([&](int at) { return heights[size_t((at % columns + columns) % columns)]; });
    };
    Profile profile{std::vector<int>(size_t(columns)), std::vector<int>(size_t(columns))};
    for (int x = 0; x < columns; ++x) {
        const int highest = std::ranges::max(near(ink, x, Margin)),
                  lowest = std::ranges::min(near(solid, x, SolidMargin));
        profile.ink[size_t(x)] = highest == 0 ? 0 : std::min(highest + Margin, rows);
        profile.solid[size_t(x)] = lowest == rows ? rows : std::max(lowest - SolidMargin, 0);
    }
    return profile;
}

/// Where the stretches of a tile end, so that they blend the fewest pixels: each is blended from its solid foot up to
/// its skyline. Wherever it is cut, a stretch is as high as its tallest column and as solid as its least solid one.
std::vector<int> StretchEnds(const Profile& profile) {
    const int columns = int(profile.ink.size());
    constexpr double Never = 1e30;
    // The least blended area of the first `x` columns in `count` stretches, and where the last of those begins.
    std::vector<std::array<double, SkylineSteps + 1>> least(size_t(columns) + 1);
    std::vector<std::array<int, SkylineSteps + 1>> begin(size_t(columns) + 1);
    for (auto& each : least) each.fill(Never);
    least[0][0] = 0;
    for (int end = 1; end <= columns; ++end) {
        int top = 0, solid = std::numeric_limits<int>::max();
        for (int start = end - 1; start >= 0; --start) {
            top = std::max(top, profile.ink[size_t(start)]);
            solid = std::min(solid, profile.solid[size_t(start)]);
            const double blended = double(end - start) * double(top - std::min(solid, top));
            for (int count = 1; count <= SkylineSteps; ++count) {
                const double area = least[size_t(start)][size_t(count - 1)] + blended;
                if (area >= least[size_t(end)][size_t(count)]) continue;
                least[size_t(end)][size_t(count)] = area;
                begin[size_t(end)][size_t(count)] = start;
            }
        }
    }
    std::vector<int> ends(SkylineSteps);
    for (int count = SkylineSteps, end = columns; count > 0; end = begin[size_t(end)][size_t(count)], --count) {
        ends[size_t(count - 1)] = end;
    }
    return ends;
}

std::string Compressed(const std::vector<uint32_t>& pixels) {
    const size_t byteCount = pixels.size() * sizeof(uint32_t);
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, CompressionLevel);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_windowLog, WindowLog);
    std::string frame(ZSTD_compressBound(byteCount), 0);
    frame.resize(ZSTD_compress2(packer.get(), frame.data(), frame.size(), pixels.data(), byteCount));
    return frame;
}

/// The widest run of columns that is clear in one band of rows, counted from the foot, and in the rows beside it,
/// less a margin at each end. It is empty where no run is wider than its margins.
std::pair<int, int> WidestClearStretch(const std::vector<uint32_t>& pixels, int columns, int rows, int band,
                                       int margin) {
    const int top = std::max(rows - (band + 1) * rows / ClearBands - margin, 0),
              bottom = std::min(rows - band * rows / ClearBands + margin, rows);
    const auto isClear = [&](int x) {
        for (int y = top; y < bottom; ++y) {
            if (pixels[size_t(y) * size_t(columns) + size_t(x)] != 0) return false;
        }
        return true;
    };
    std::pair<int, int> widest{0, 0};
    for (int x = 0, start = 0; x <= columns; ++x) {
        if (x < columns && isClear(x)) continue;
        if (x - start > widest.second - widest.first) widest = {start, x};
        start = x + 1;
    }
    if (widest.second - widest.first <= 2 * margin) return {0, 0};
    return {widest.first + margin, widest.second - margin};
}

}  // namespace

void PackWriter::Add(const std::string& name, PackEntry entry, float scale, const std::function<void(cairo_t*)>& draw) {
    if (name.size() >= sizeof entry.name) throw std::runtime_error(name + " is too long a name");
    if (std::ranges::any_of(entries, [&](const PackEntry& other) { return name == other.name; })) {
        throw std::runtime_error(name + " is there twice");
    }
    const int columns = int(std::lround(entry.width * scale)), rows = int(std::lround(entry.height * scale));
    if (std::min(columns, rows) < 1 || std::max(columns, rows) > LongestSide) {
        throw std::runtime_error(name + " must bake to between 1 and " + std::to_string(LongestSide) + " px a side");
    }
    // Each stretch of a tile has a column at least.
    if (entry.isTile && columns < SkylineSteps) {
        throw std::runtime_error(name + " tiles, so it must bake to " + std::to_string(SkylineSteps) +
                                 " px wide or more");
    }
    const float scaleX = float(columns) / entry.width, scaleY = float(rows) / entry.height;

    std::vector<uint32_t> pixels(size_t(columns) * rows);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, columns, rows, columns * 4);
    cairo_t* context = cairo_create(surface);
    cairo_scale(context, scaleX, scaleY);
    draw(context);
    cairo_destroy(context);
    cairo_surface_destroy(surface);

    const Area area = entry.isTile ? Area{0, 0, columns, rows} : Trimmed(pixels, columns, rows);
    std::vector<uint32_t> kept;
    for (int y = area.top; y < area.bottom; ++y) {
        const auto row = pixels.begin() + y * columns;
        kept.insert(kept.end(), row + area.left, row + area.right);
    }
    const std::string frame = Compressed(kept);

    name.copy(entry.name, name.size());
    entry.left = float(area.left) / scaleX;
    entry.right = float(area.right) / scaleX;
    entry.top = float(rows - area.top) / scaleY;
    entry.bottom = float(rows - area.bottom) / scaleY;
    entry.columns = area.right - area.left;
    entry.rows = area.bottom - area.top;
    entry.offset = uint32_t(frames.size());
    entry.byteCount = uint32_t(frame.size());
    entry.isOpaque = std::ranges::all_of(kept, [](uint32_t pixel) { return pixel >> 24 == 255; });
    if (entry.isTile) {
        const Profile profile = ProfileOf(pixels, columns, rows);
        const std::vector<int> ends = StretchEnds(profile);
        for (int step = 0, start = 0; step < SkylineSteps; start = ends[size_t(step)], ++step) {
            const auto stretch = [&](const std::vector<int>& heights) {
                return std::span(heights).subspan(size_t(start), size_t(ends[size_t(step)] - start));
            };
            entry.stepEnd[step] = float(ends[size_t(step)]) / scaleX;
            entry.skyline[step] = float(std::ranges::max(stretch(profile.ink))) / scaleY;
            entry.solidBelow[step] = float(std::ranges::min(stretch(profile.solid))) / scaleY;
        }
    } else {
        for (int step = 0; step < SkylineSteps; ++step)
            entry.stepEnd[step] = entry.width * float(step + 1) / SkylineSteps;
    }
    for (int band = 0; band < ClearBands; ++band) {
        const auto stretch = [&](int margin) {
            const auto [from, to] =
                entry.isTile ? std::pair(0, 0) : WidestClearStretch(kept, entry.columns, entry.rows, band, margin);
            return std::pair(entry.left + float(from) / scaleX, entry.left + float(to) / scaleX);
        };
        std::tie(entry.clearFrom[band], entry.clearTo[band]) = stretch(SolidMargin);
        std::tie(entry.wholeClearFrom[band], entry.wholeClearTo[band]) = stretch(WholeMargin);
    }
    entries.push_back(entry);
    frames += frame;
}

void PackWriter::Save(const std::string& file) const {
    std::ofstream stream(file, std::ios::binary);
    const auto count = uint32_t(entries.size());
    stream.write(reinterpret_cast<const char*>(&count), sizeof count);
    stream.write(reinterpret_cast<const char*>(entries.data()), std::streamsize(count * sizeof(PackEntry)));
    if (!(stream << frames << std::flush)) throw std::runtime_error("cannot write " + file);
}

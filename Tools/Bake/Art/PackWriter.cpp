#include "Tools/Bake/Art/PackWriter.h"

#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

constexpr int LongestSide = 4000;
/// Clear pixels kept around a trimmed sprite, so that its edge stays smooth when it is drawn small.
constexpr int Margin = 4;
/// Solid pixels left out of a solid foot, and clear ones out of a clear stretch, as the game halves a picture up to
/// so many times and smooths its pixels.
constexpr int SolidMargin = 16;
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

/// The clear rows above one stretch of a tile and the margins beside it.
int ClearRowsAbove(const std::vector<uint32_t>& pixels, int columns, int rows, int step) {
    const int left = step * columns / SkylineSteps - Margin, right = (step + 1) * columns / SkylineSteps + Margin;
    for (int y = 0; y < rows; ++y) {
        for (int x = left; x <= right; ++x) {
            if (pixels[y * columns + (x + Margin * columns) % columns] != 0) return std::max(y - Margin, 0);
        }
    }
    return rows;
}

/// The solid rows at the foot of one stretch of a tile and the margins beside it, less a margin above.
int SolidRowsBelow(const std::vector<uint32_t>& pixels, int columns, int rows, int step) {
    const int left = step * columns / SkylineSteps - SolidMargin,
              right = (step + 1) * columns / SkylineSteps + SolidMargin;
    for (int y = rows - 1; y >= 0; --y) {
        for (int x = left; x <= right; ++x) {
            if (pixels[y * columns + (x + SolidMargin * columns) % columns] >> 24 != 255) {
                return std::max(rows - 1 - y - SolidMargin, 0);
            }
        }
    }
    return rows;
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
std::pair<int, int> WidestClearStretch(const std::vector<uint32_t>& pixels, int columns, int rows, int band) {
    const int top = std::max(rows - (band + 1) * rows / ClearBands - SolidMargin, 0),
              bottom = std::min(rows - band * rows / ClearBands + SolidMargin, rows);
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
    if (widest.second - widest.first <= 2 * SolidMargin) return {0, 0};
    return {widest.first + SolidMargin, widest.second - SolidMargin};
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
    for (int step = 0; entry.isTile && step < SkylineSteps; ++step) {
        entry.skyline[step] = float(rows - ClearRowsAbove(pixels, columns, rows, step)) / scaleY;
        entry.solidBelow[step] = float(SolidRowsBelow(pixels, columns, rows, step)) / scaleY;
    }
    for (int band = 0; band < ClearBands; ++band) {
        const auto [from, to] =
            entry.isTile ? std::pair(0, 0) : WidestClearStretch(kept, entry.columns, entry.rows, band);
        entry.clearFrom[band] = entry.left + float(from) / scaleX;
        entry.clearTo[band] = entry.left + float(to) / scaleX;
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

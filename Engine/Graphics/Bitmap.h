#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// Premultiplied ARGB pixels, top row first.
struct Bitmap {
    int columns = 0, rows = 0;
    std::vector<uint32_t> pixels;

    Bitmap(int columns = 0, int rows = 0) : columns(columns), rows(rows), pixels(size_t(columns) * size_t(rows)) {}

    uint32_t* Row(int y) { return pixels.data() + y * columns; }
    const uint32_t* Row(int y) const { return pixels.data() + y * columns; }
    Bitmap Halved() const;
    /// The same, into a bitmap whose room is used again.
    void HalveInto(Bitmap& half) const;
    /// With a border of one pixel that repeats the edge or, left and right of a tile, the opposite edge.
    /// Only so many rows of that picture are made.
    void PadInto(Bitmap& padded, bool isTile, int firstRow, int rowCount) const;
    /// Keeps the room that it has, where the new size fits.
    void Resize(int newColumns, int newRows);
};

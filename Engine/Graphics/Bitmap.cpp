/*
 * Halves pictures by averaging blocks of two by two pixels, and gives them borders. The bitmap
 * written to must not be the source, since it is resized before the source is read.
 */
#include "Engine/Graphics/Bitmap.h"

#include <algorithm>

namespace {

/// Two channels at a time, each with a spare byte to carry into.
uint32_t Mean(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    constexpr uint32_t Pair = 0x00ff00ff, Rounding = 0x00020002;
    const auto mean = [&](int shift) {
        // Four bytes and the rounding reach at most 1022, short of the next channel; 1, 2, 2, 2
        // gives 9 >> 2 = 2.
        const uint32_t sum = (a >> shift & Pair) + (b >> shift & Pair) + (c >> shift & Pair) + (d >> shift & Pair);
        return ((sum + Rounding) >> 2 & Pair) << shift;
    };
    return mean(0) | mean(8);
}

}  // namespace

Bitmap Bitmap::Halved() const {
    Bitmap half;
    HalveInto(half);
    return half;
}

void Bitmap::HalveInto(Bitmap& half) const {
    half.Resize((columns + 1) / 2, (rows + 1) / 2);
    for (int y = 0; y < half.rows; ++y) {
        // An odd last row is paired with itself: 5 rows make 3, the last from row 4 twice.
        const uint32_t *upper = Row(2 * y), *lower = Row(std::min(2 * y + 1, rows - 1));
        uint32_t* row = half.Row(y);
        for (int x = 0; x < half.columns; ++x) {
            const int left = 2 * x, right = std::min(left + 1, columns - 1);
            row[x] = Mean(upper[left], upper[right], lower[left], lower[right]);
        }
    }
}

void Bitmap::PadInto(Bitmap& padded, bool isTile, int firstRow, int rowCount) const {
    padded.Resize(columns + 2, rowCount);
    for (int y = 0; y < padded.rows; ++y) {
        // With 4 rows, bordered row 0 asks for -1 and gets 0, while row 5 asks for 4 and gets 3.
        const uint32_t* source = Row(std::clamp(firstRow + y - 1, 0, rows - 1));
        uint32_t* row = padded.Row(y);
        std::copy_n(source, columns, row + 1);
        row[0] = source[isTile ? columns - 1 : 0];
        row[columns + 1] = source[isTile ? 0 : columns - 1];
    }
}

void Bitmap::Resize(int newColumns, int newRows) {
    columns = newColumns;
    rows = newRows;
    pixels.resize(size_t(columns) * size_t(rows));
}

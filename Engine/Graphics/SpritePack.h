#pragma once

#include <cstdint>

// The file that the bake writes for each picture source: a 32-bit count, so many entries, then the pixels of each
// entry as a zstd frame of premultiplied ARGB words, top row first.

inline constexpr int PaintCount = 10;
inline constexpr int SkylineSteps = 16;
inline constexpr int ClearBands = 16;

/// One sprite of a pack. Lengths are in the pixels of its source, from its lower left corner.
struct PackEntry {
    char name[96];
    float width, height;
    float pivotX, pivotY;
    float sliceLeft, sliceTop, sliceRight, sliceBottom;
    /// The part that trimming has left, which the pixels cover.
    float left, bottom, right, top;
    int32_t columns, rows;
    /// Where its frame lies, counted from the end of the entries.
    uint32_t offset, byteCount;
    uint16_t isTile, isOpaque;
    /// For a tile: where each of so many stretches ends, from its left, the last at its width. They end where the
    /// skyline and the solid foot change, so that the least is blended. Elsewhere they are equal.
    float stepEnd[SkylineSteps];
    /// For a tile: how high its ink reaches in each stretch.
    float skyline[SkylineSteps];
    /// For a tile: how high from its foot each stretch is solid, with room to spare for drawing it halved and smoothed.
    float solidBelow[SkylineSteps];
    /// For a sprite that is not a tile: the widest clear stretch of each of so many equal bands of its trimmed box,
    /// from the foot, with room to spare for drawing it halved and smoothed. Empty where a band has none.
    float clearFrom[ClearBands], clearTo[ClearBands];
    /// The same, with room to spare only for smoothing, for a sprite drawn at its full size or larger.
    float wholeClearFrom[ClearBands], wholeClearTo[ClearBands];
};

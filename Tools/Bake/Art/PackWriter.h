#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Graphics/SpritePack.h"

/// Rasterises, trims and compresses sprites, and writes them as one pack.
class PackWriter {
public:
    /// `entry` brings the size, pivot, slices and tiling. `draw` works in the pixels of the source, y down.
    void Add(const std::string& name, PackEntry entry, float scale, const std::function<void(cairo_t*)>& draw);
    void Save(const std::string& file) const;

private:
    std::vector<PackEntry> entries;
    std::string frames;
};

/*
 * Finds a map's tuning file by its number, and turns lists of names into sprites.
 */
#include "Scenes/Maps/MapLook.h"

#include <fmt/core.h>

#include "Scripts/Game/Campaign.h"

namespace {

constexpr std::array<std::string_view, Campaign::MapCount> Names{"highway", "canyon",  "snow",
                                                                 "swamp",   "factory", "volcano"};

}  // namespace

// Maps count from 1, so map 3 loads "snow". A number outside the list throws.
MapLook::MapLook(int map) : data(Data::Load(fmt::format("Tuning/Maps/{}.json", Names.at(size_t(map - 1))))) {}

std::vector<Sprite> SpritesOf(const Data& names) {
    std::vector<Sprite> sprites;
    for (const Data& name : names.Items()) sprites.emplace_back(name.String());
    return sprites;
}

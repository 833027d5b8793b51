#pragma once

#include "Engine/Core/Data.h"
#include "Engine/Graphics/Sprite.h"

/// What one map looks like: its file in Assets/Tuning/Maps.
class MapLook {
public:
    explicit MapLook(int map);

    Data operator[](std::string_view key) const { return data[key]; }
    /// One of the map's own pictures: "soil", "Scenery/cliff".
    Sprite Art(std::string_view name) const { return data["art"].String() + "/" + std::string(name); }

private:
    Data data;
};

/// The sprites that an array names.
std::vector<Sprite> SpritesOf(const Data& names);

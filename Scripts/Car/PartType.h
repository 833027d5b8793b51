#pragma once

/// What each of a car's ten parts does. A part's id is its type plus one.
namespace PartType {

enum : int {
    Ram,
    NitroRefill,
    TopSpeed,
    Ornament,
    Mines,
    NitroPush,
    Shield,
    RocketRefill,
    NitroPerKill,
    RocketSlow,
    Count
};

}  // namespace PartType

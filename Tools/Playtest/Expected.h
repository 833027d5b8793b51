#pragma once

#include <array>

#include "Scripts/Game/Campaign.h"

/// What the campaign expects a player to bring to a level.
struct Expected {
    static constexpr int TopTier = 7;

    int car;
    /// How far each of its upgrades has come, from 0 to `TopTier`.
    int tier;
};

inline constexpr std::array<Expected, Campaign::LevelCount> ExpectedByLevel{{
    {0, 0}, {0, 1}, {0, 2}, {0, 3},                              // highway
    {1, 0}, {1, 1}, {1, 2}, {2, 3},  {2, 4},                     // canyon
    {3, 0}, {3, 1}, {3, 2}, {4, 3},  {4, 4},  {4, 5},            // snow
    {5, 0}, {5, 1}, {5, 2}, {6, 3},  {6, 4},  {6, 5},            // swamp
    {7, 0}, {7, 1}, {7, 2}, {7, 3},  {8, 4},  {8, 5},  {8, 6},   // factory
    {9, 0}, {9, 1}, {9, 2}, {10, 4}, {10, 5}, {11, 6}, {11, 7},  // volcano
}};

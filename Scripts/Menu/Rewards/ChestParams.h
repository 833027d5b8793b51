#pragma once

#include <array>
#include <string_view>

#include "Scripts/Game/Clips.h"

enum class ChestKind { Ordinary, Rarity, Epic, Legendary };
inline constexpr int ChestKindCount = 4;

/// What one kind of chest holds, and how it opens. Ranges leave their upper end out.
struct ChestParams {
    ChestKind typeChest;
    /// The clip that deals its cards.
    std::string_view anima;
    /// The rarity of its colour.
    int quantMin, quantMax;
    /// Its item slots.
    int iterEnd;
    /// The rarity of its parts.
    int rarMin, rarMax;
    /// The fewest coins; the most are half as many again.
    int money;
    /// The bonus on a part's cards.
    int s;
    /// Seconds from the first card to the done button.
    float time;

    static const ChestParams& Of(ChestKind kind);
};

inline const ChestParams& ChestParams::Of(ChestKind kind) {
    static constexpr std::array<ChestParams, ChestKindCount> Kinds{{
        {ChestKind::Ordinary, Clips::LootBoxA, 0, 4, 2, 0, 4, 100, 0, 1.0f},
        {ChestKind::Rarity, Clips::LootBoxB, 2, 6, 3, 1, 6, 200, 2, 1.3f},
        {ChestKind::Epic, Clips::LootBoxB, 4, 8, 3, 2, 8, 400, 5, 1.3f},
        {ChestKind::Legendary, Clips::LootBoxC, 6, 9, 4, 2, 9, 800, 10, 1.6f},
    }};
    return Kinds.at(size_t(kind));
}

#pragma once

#include "Scripts/Menu/Rewards/LootSlot.h"

class LootBox;

inline constexpr Vec2 LootCardSize{260, 360};

std::shared_ptr<const LootLooks> MakeLootLooks();

/// Adds a card at `offset` from `holder`. Whenever the holder is shown, the card flies out of it and turns over.
Ref<LootSlot> LootCard(Ref<Node> holder, Vec2 offset, std::shared_ptr<const LootLooks> looks, Ref<LootBox> lootBox);

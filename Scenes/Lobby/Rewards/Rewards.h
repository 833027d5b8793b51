#pragma once

#include "Scenes/Lobby/Lobby.h"

/// The timers, the loot boxes and the shop, with their buttons in the lobby's bars.
void BuildRewards(const Lobby& lobby);

// Its parts.
void AddBoxWindow(const Lobby& lobby);
void AddNewBoxPopup(const Lobby& lobby);
void AddChestWindow(const Lobby& lobby);
void AddShopWindow(const Lobby& lobby);
/// The goods and their tabs, and the two windows that confirm a trade, inside the shop's window.
void AddShopStrip(const Lobby& lobby, Ref<Node> window);
void AddTradeWindows(const Lobby& lobby, Ref<Node> window);

#pragma once

#include "Scenes/Lobby/Lobby.h"
#include "Scripts/Menu/Menu.h"

// The lobby's frame: these fill in the places that the other builders use.
void AddTopBar(Lobby& lobby);
void AddBottomRow(Lobby& lobby);

// The menu's own windows and covers.
void AddMapWindow(const Lobby& lobby);
void AddSettingsWindow(const Lobby& lobby);
void AddExitWindows(const Lobby& lobby);
void AddRatePrompt(const Lobby& lobby);
Ref<Node> AddRaceButton(Ref<Node> row, Ref<Menu> menu);
void AddRaceStart(const Lobby& lobby);

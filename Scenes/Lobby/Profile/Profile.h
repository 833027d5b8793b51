#pragma once

#include "Scenes/Lobby/Lobby.h"
#include "Scenes/Widgets/Kit.h"

/// The profile's button and window, and the achievements and daily tasks behind them.
void BuildProfile(const Lobby& lobby);

// Each fills its tab's panel.
void BuildTasksTab(const Lobby& lobby, Ref<Node> panel);
void BuildAchievementsTab(const Lobby& lobby, Ref<Node> panel);
void BuildProgressTab(const Lobby& lobby, Ref<Node> panel);
void BuildFreeTab(const Lobby& lobby, Ref<Node> panel);

/// One of `count` equal columns of the parent's box.
Place ProfileColumn(int index, int count);
/// A picture in a lit showcase.
Ref<Image> Exhibit(Ref<Node> parent, Sprite picture, Colour light, Place place);
/// A teal tile; returns the icon on it.
Ref<Image> IconTile(Ref<Node> parent, std::string_view icon, Place place);

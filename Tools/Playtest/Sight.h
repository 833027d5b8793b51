#pragma once

#include "Engine/Ui/Label.h"

// What a player sees of the running game.
//
// A control goes by an operation bound to it: "Menu::LoadGame", "Map::SelectStage(3)". Without arguments the name
// matches any; "#2" after it picks the second match among those in reach.

/// Shown, on screen and not covered, at least once its scroll panel has been scrolled to it.
bool IsReachable(const std::string& control);
/// Scrolls the control into view, and gives the fraction of the screen at which a pointer reaches it.
std::optional<Vec2> Reach(const std::string& control);
std::vector<std::string> ReachableControls();

std::vector<Ref<Label>> VisibleLabels();
std::vector<std::string> VisibleTexts();
/// "start", "lobby" or "race".
std::string SceneKind();

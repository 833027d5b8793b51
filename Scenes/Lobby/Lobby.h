#pragma once

#include <array>

#include "Engine/Scene/Scene.h"
#include "Scenes/Widgets/Managers.h"

class Label;

enum class BottomSlot { Paint, Parts, Loot, Shop, Profile, Championship, Count };

/// What the lobby's builders share. The frame is complete before any of them runs.
struct Lobby {
    /// The screen's edges that the top bar and the bottom row take.
    static constexpr float TopBarHeight = 100, BottomRowHeight = 186;

    Ref<Node> scene;
    Managers managers;

    // The layers, from the bottom up. Each fills the screen's safe area.
    Ref<Node> backdrop;
    /// The platform, the cars and the side panels.
    Ref<Node> garage;
    /// What is put here fades away while a window is open.
    Ref<Node> sideButtons;
    /// The top bar and the bottom row; `Menu::lockGarWin` blocks this and all below while a window is open.
    Ref<Node> bars;
    Ref<Node> windows, popups, covers;

    /// Empty boxes for the bottom row's buttons, and for the wallet's two plus buttons.
    std::array<Ref<Node>, size_t(BottomSlot::Count)> bottomSlots;
    Ref<Node> coinPlusSlot, gemPlusSlot;
    Ref<Label> score;
    Ref<Node> raceButton, mapButton;

    Ref<Node> Slot(BottomSlot slot) const { return bottomSlots[size_t(slot)]; }
};

SceneRecipe LobbyScene();

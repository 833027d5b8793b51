#pragma once

#include "Engine/Scene/Scene.h"
#include "Scenes/Widgets/Managers.h"

/// What the builders of the race scene share.
struct Race {
    Managers managers;
    Ref<Node> world;
    /// The parents of the player's cars (the car manager's node) and of the rivals.
    Ref<Node> cars, rivals;
    /// The canvas layers, from the bottom up. The HUD, the controls and the lessons keep to the safe area.
    Ref<Node> hud, controls, banners, lessons, windows, popups, covers;
};

/// Everything of a race but its track, which the map's own scene brings.
SceneRecipe RaceScene();

void BuildCamera(const Race& race);
void BuildSkies(const Race& race);
void BuildCars(const Race& race);
/// Keeps apart the physics layers that never meet.
void SeparateLayers();
void BuildSounds(const Race& race);
void BuildHud(const Race& race);
void BuildControls(const Race& race);
void BuildNotices(const Race& race);
/// The banners, timers and counters of boxes, extra parts and kills.
void BuildPickupHud(const Race& race);
void BuildLessons(const Race& race);
void BuildRescueWindow(const Race& race);
void BuildResultWindow(const Race& race);
void BuildEnding(const Race& race);
void BuildPauseWindow(const Race& race);

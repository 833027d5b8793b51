#pragma once

#include "Engine/Graphics/Landscape.h"
#include "Engine/Graphics/Picture.h"
#include "Scenes/Maps/Track.h"

// What a laid track looks like.

/// The road, the soil under it and the floors of the pits.
void BuildTerrain(Ref<Node> stage, const Track& track);
void BuildCliffZone(Ref<Node> stage, const Pit& pit, Vec2 respawnPoint);
/// The walls of the pits, and what lies in wait at the bottom.
std::vector<Placement> PlanPitDressing(const Track& track);
/// What stands by the road and lies buried under it. The same level always gets the same.
std::vector<Placement> PlanScenery(const Track& track, int level);

// For sections too.

/// A sprite repeated along a line and turned with it, its top `above` the line.
Ref<Ribbon> AddBand(Ref<Node> node, Sprite sprite, const Surface& line, float above, int order);
/// A sprite repeated along a line and hanging straight down from it, stretched to `depth`.
Ref<Ribbon> AddCurtain(Ref<Node> node, Sprite sprite, const Surface& line, float depth, int order);
/// A picture on a new child of `parent`.
Ref<Picture> AddPicture(Ref<Node> parent, Sprite sprite, Vec2 at, int order);

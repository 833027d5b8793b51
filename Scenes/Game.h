#pragma once

#include "Engine/Scene/Scene.h"

inline constexpr const char* GameTitle = "Gravel & Graves";

/// Every scene of the game, by build index.
std::vector<SceneRecipe> GameScenes();

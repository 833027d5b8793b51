#pragma once

#include "Engine/Scene/Scene.h"

/// The stages of a map, 1 to 6. Only the one that is raced gets built.
SceneRecipe MapScene(int map);

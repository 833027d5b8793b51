#pragma once

#include <functional>

#include "Engine/Scene/Scene.h"

using MakeRecipes = std::function<std::vector<SceneRecipe>(const std::string& profileFolder)>;

/// Plays the scenes in a window until the player quits, and returns the program's exit status.
/// Whatever keeps the game from running is told in one line, with status 1. That another copy is running with the
/// profile is also shown in a window, until the player closes it.
int RunOnDesktop(const std::string& title, const MakeRecipes& makeRecipes);

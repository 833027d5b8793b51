/*
 * Declares the recipe from which the start scene is built.
 */
#pragma once

#include "Engine/Scene/Scene.h"

SceneRecipe StartScene();

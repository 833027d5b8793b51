#pragma once

#include "Engine/Scene/Node.h"
#include "Scenes/Maps/Params.h"

/// The pickup box that "holds" names.
Template BoxOf(Params& params);

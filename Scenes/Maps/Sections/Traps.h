#pragma once

#include "Scenes/Maps/TrackBuilder.h"

/// A road sign: "blast", "fire" or "meteor".
void PlaceWarning(TrackBuilder& track, Vec2 at, std::string_view danger);

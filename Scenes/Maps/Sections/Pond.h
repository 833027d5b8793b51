#pragma once

#include "Scenes/Maps/TrackBuilder.h"

/// A basin with gentle banks, filled with the map's water. Returns the water's box.
Rect LayPond(TrackBuilder& track, float length, float depth);

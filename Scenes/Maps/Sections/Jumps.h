#pragma once

#include "Scenes/Maps/TrackBuilder.h"

void PlaceSign(TrackBuilder& track, float x, const char* sprite);

/// Chevrons on the road from `x` on, which boost the rivals: one that dawdles in the lead would fall short of a jump.
void PlaceAccelerator(TrackBuilder& track, const Surface& surface, float x);

/// 20 units: a run-up with an accelerator strip, and a ramp that leaves the pen on its lip.
void LayTakeOff(TrackBuilder& track, float angle);

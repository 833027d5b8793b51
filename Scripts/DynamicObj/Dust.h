#pragma once

#include "Engine/Graphics/Particles.h"

/// Plays a hazard's dust with the emitters below it and the sound on its node, if it has one. `dust` may be empty.
void RaiseDust(Ref<Particles> dust);

#pragma once

#include "Engine/Scene/Node.h"

/// Zombies stand on their node, facing the start. Each is built only when the player's car comes near.
namespace Zombies {

struct Stance {
    /// 1 to 23.
    int kind = 1;
    /// Of the ground, in degrees.
    float slope = 0;
    /// Any number. Neighbours with different ones differ in size, pace and depth.
    int variety = 0;
};

Template Standing(Stance stance);
/// One that is also bowled over by each rival, and gets up again.
Template Toppling(Stance stance);

}  // namespace Zombies

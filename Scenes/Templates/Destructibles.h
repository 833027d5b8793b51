#pragma once

#include "Engine/Scene/Node.h"

/// What a car can smash.
namespace Destructibles {

struct Kind {
    Vec2 size;
    /// Around the node's origin.
    Template build;
};

extern const Kind Crate;
/// It also breaks when it meets the ground, so it goes on top of something.
extern const Kind BrickBox;
/// Its blast reaches the next one within 3 units.
extern const Kind Barrel;
/// The planks.
extern const Kind Hurdle, Post, Beam;

}  // namespace Destructibles

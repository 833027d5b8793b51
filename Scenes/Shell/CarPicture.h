#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Node.h"

struct CarLook;

/// A car that is only to be looked at, in world units, standing on its node's origin.
struct CarPicture {
    Ref<Node> node;
    /// At the body's pivot.
    Ref<Node> body;
    std::vector<Ref<Node>> wheels;

    /// With its best wheels, its rams and its weapon.
    CarPicture(Ref<Node> parent, const CarLook& look, Sprite bodySprite);
};

/// A sprite on a new child of `parent`.
Ref<Node> AddPicture(Ref<Node> parent, Sprite sprite, Vec2 at = {}, float scale = 1);

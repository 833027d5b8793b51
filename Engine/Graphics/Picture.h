#pragma once

#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Sprite.h"

/// A sprite with its pivot on the node, 100 pixels to the unit.
class Picture : public Drawable {
public:
    Sprite sprite;
    /// Adds light instead of covering.
    bool glows = false;

    explicit Picture(Sprite sprite = {}, int order = 0);
    void Draw(Painter& painter) const override;
};

#pragma once

#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Sprite.h"

/// A textured band from left to right, such as a road or the soil under it. Only the part in view is drawn.
class Ribbon : public Drawable {
public:
    struct Rib {
        Vec2 top, bottom;
        /// How far along the sprite it lies, in sprite widths; the sprite repeats.
        float u = 0;
    };

    /// Without a sprite it is filled with its colour.
    Sprite sprite;
    /// In rising x.
    std::vector<Rib> ribs;

    Ribbon(Sprite sprite, std::vector<Rib> ribs, int order);
    void Draw(Painter& painter) const override;
};

/// A sprite repeated sideways for as far as the camera sees, with `foot` filling the view below it.
class Panorama : public Drawable {
public:
    Sprite sprite;
    Colour foot = Clear;

    Panorama(Sprite sprite, int order);
    void Draw(Painter& painter) const override;
};

/// A sprite that covers the whole view, cropped to the screen's shape, wherever its node is.
class Sky : public Drawable {
public:
    Sprite sprite;

    Sky(Sprite sprite, int order);
    void Draw(Painter& painter) const override;
};

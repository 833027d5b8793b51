#pragma once

#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Sprite.h"

/// A sprite that fills its node's box. Without a sprite it is a plain rectangle of its colour.
class Image : public Drawable {
public:
    /// How a sprite without slices meets a box of another shape. One with slices always fills the box, and its
    /// borders shrink only where the box is too small for them.
    enum class Fit { Inside, Stretch, Cover };
    enum class FillFrom { Left, Bottom };

    Sprite sprite;
    Fit fit = Fit::Inside;
    /// The share that shows; more than 1 shows all.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
    bool glows = false;
    /// The topmost running image under a pointer takes it, however clear it is: that is how covers block.
    bool takesPointer = true;

    explicit Image(Sprite sprite = {}, Colour tint = White) : sprite(sprite) { colour = tint; }
    void Draw(Painter& painter) const override;
};

#pragma once

#include "Engine/Core/Colour.h"
#include "Engine/Scene/Component.h"

class Painter;

/// Something that shows. In the world a greater `order` lies in front, and equals follow z and then the tree;
/// on a canvas the tree alone decides. Every kind works in both.
class Drawable : public Component {
public:
    Colour colour;
    int order = 0;

    /// The painter is set to the node's own space and opacity.
    virtual void Draw(Painter& painter) const = 0;
};

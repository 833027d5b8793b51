#pragma once

#include <array>

#include "Engine/Core/Colour.h"
#include "Engine/Graphics/Sprite.h"

class Atlas;
class DrawList;
struct Region;

/// How a shape is tinted, and whether it adds light instead of covering.
struct Ink {
    Colour colour;
    bool glows = false;
};

/// What a `Drawable` draws with, in its node's space. Whatever lies out of view is dropped here. `scale` is always
/// the number of units to a pixel of the sprite's source, which tells how finely the sprite is needed.
class Painter {
public:
    /// Counter-clockwise from the picture's lower left corner.
    using Corners = std::array<Vec2, 4>;

    /// Without a list it rehearses: it readies the pictures, in view or not, and draws nothing.
    Painter(Atlas& atlas, DrawList* list, const Transform& worldToScreen, const Rect& clip);

    /// For a node with this place in the world and this opacity.
    Painter For(const Transform& toWorld, float newOpacity) const;
    /// The same painter in the space of the world, or of the canvas.
    Painter InWorld() const { return For({}, opacity); }
    Painter ClippedTo(const Rect& box) const;

    /// A box around all that shows.
    Rect View() const;
    bool Sees(const Rect& box) const;
    bool IsRehearsing() const { return !list; }

    void Ready(Sprite sprite, float scale);
    void Fill(const Corners& corners, Ink ink);
    void Fill(const Rect& box, Ink ink);
    /// The whole sprite; `place` takes its pixels, counted from the pivot, to units.
    void Stamp(Sprite sprite, const Transform& place, Ink ink);
    /// Stretches the `source` pixels of the sprite over `box`. `isSolid` says that those pixels are, where the
    /// sprite as a whole is not.
    void Patch(Sprite sprite, const Rect& source, const Rect& box, float scale, Ink ink, bool isSolid = false);
    /// Stretches the full height of a tile, between two shares of its width, over the corners.
    void Band(Sprite tile, float from, float to, const Corners& corners, float scale, Ink ink);
    /// `place` takes ems, counted from the pen, to units. The colour runs from `top` to `foot` over a capital.
    void Letter(char32_t code, const Transform& place, bool isOutline, Colour top, Colour foot);

private:
    bool Shows(const Corners& onScreen) const;
    /// `isOneOfMany`: it comes in a long row of its kind, as the pieces of a band do.
    void Add(const Region& region, const Rect& part, const Corners& onScreen, Ink top, Ink foot,
             bool isSolidPart = false, bool isOneOfMany = false);

    Atlas* atlas;
    DrawList* list;
    Transform worldToScreen, toScreen;
    /// In screen pixels.
    Rect clip;
    float opacity = 1;
};

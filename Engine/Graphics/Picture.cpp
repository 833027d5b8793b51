/*
 * Draws one sprite through `Painter::Stamp`, scaled so that `PixelsPerUnit` source pixels span a
 * unit.
 */
#include "Engine/Graphics/Picture.h"

#include "Engine/Graphics/Painter.h"

Picture::Picture(Sprite sprite, int order) : sprite(sprite) { this->order = order; }

void Picture::Draw(Painter& painter) const {
    painter.Stamp(sprite, Transform::Of({}, 0, Vec2(1 / PixelsPerUnit)), {colour, glows});
}

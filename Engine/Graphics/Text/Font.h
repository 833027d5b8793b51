#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Graphics/Bitmap.h"

/// The game's type: Play Bold, falling back letter by letter to M PLUS 1 Bold. Lengths are in ems.
namespace Font {

/// A letter in white, and the box that its picture covers, from the pen.
struct Glyph {
    Bitmap bitmap;
    Rect box;
};

bool Has(char32_t code);
float Advance(char32_t code);
float Kerning(char32_t left, char32_t right);
float CapitalHeight();
/// With `isOutline`, the letter grown by the width of its outline.
Glyph Rasterise(char32_t code, int pixelsPerEm, bool isOutline);

}  // namespace Font

#pragma once

#include <memory>
#include <span>

#include "Engine/Graphics/Quad.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

/// Draws quads whose corners are all white as their texture has them. SDL's OpenGL renderer multiplies each texel by
/// the corners' colour, white or not, and software OpenGL spends a fifth of a race frame on that, where about three
/// quarters of the pixels that a race draws from textures are white.
class Untinted {
public:
    Untinted();
    ~Untinted();

    /// Whether all of the corners are white.
    static bool Fits(std::span<const Vertex> vertices);
    /// Draws triangles from `texture` within `clip`, in the screen's pixels, after all that SDL has queued, and leaves
    /// OpenGL as SDL had it. False without OpenGL, or where its program cannot be made: nothing is drawn then.
    bool Draw(SDL_Renderer* target, SDL_Texture* texture, std::span<const Vertex> vertices, const SDL_Rect& clip,
              bool blends);

private:
    struct Program;

    std::unique_ptr<Program> program;
    bool isTried = false;
};

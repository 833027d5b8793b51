#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Math.h"

struct SDL_Renderer;

/// Draws the loaded scenes: the world through the running camera, then the canvases.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* target);
    ~Renderer();

    /// Draws one frame and leaves presenting it to the caller. Only what changed since the last frame is drawn, and
    /// the rest is left as it was. Returns the part drawn, in screen pixels: empty when nothing changed.
    Rect Draw();
    /// Fills the screen with what shows where nothing is drawn, for a window to show while the first scene's
    /// pictures are made. The next frame draws all that the scenes show.
    void DrawBackground();
    /// Has the next frame drawn whole, as what was shown has been lost.
    void Redraw() { isWholeDue = true; }
    /// Of the last frame.
    int DrawCalls() const { return drawCalls; }
    /// The quads that the last frame sent to be filled. Without a graphics card each costs the driver some
    /// microseconds beyond its pixels.
    int Quads() const { return quads; }
    /// The passes that the last frame was drawn in.
    int Passes() const { return passes; }
    /// Waits until the last frame has really been drawn.
    void Finish();
    void SaveShot(const std::string& pngFile);
    /// The colour of the last frame at a pixel, counted from the top left corner, as 0xRRGGBB.
    unsigned PixelAt(int x, int y);

private:
    struct Parts;

    void DropKept();

    SDL_Renderer* target;
    std::unique_ptr<Parts> parts;
    int drawCalls = 0, quads = 0, passes = 0;
    bool isWholeDue = true;
};

#pragma once

#include <string>

struct SDL_Renderer;

/// Draws the loaded scenes: the world through the running camera, then the canvases.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* target);
    ~Renderer();

    /// Draws one frame and leaves presenting it to the caller.
    void Draw();
    /// Of the last frame.
    int DrawCalls() const;
    /// Waits until the last frame has really been drawn.
    void Finish();
    void SaveShot(const std::string& pngFile);
};

#pragma once

#include "Engine/Core/Math.h"

struct SDL_Renderer;
struct SDL_Window;

/// Something for a `Renderer` to draw on where there is no display. It must outlive that renderer.
class OffscreenTarget {
public:
    explicit OffscreenTarget(Vec2 size);
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget();

    SDL_Renderer* Target() const { return target; }

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* target = nullptr;
};

/*
 * Opens an SDL renderer on a window of the offscreen video driver, and tears them down in reverse
 * order.
 */
#include "Engine/Graphics/OffscreenTarget.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

OffscreenTarget::OffscreenTarget(Vec2 size) {
    // Override priority wins even over an SDL_VIDEODRIVER set in the environment, which a plain
    // hint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window = SDL_CreateWindow("", 0, 0, int(size.x), int(size.y), SDL_WINDOW_OPENGL);
    }
    if (window) target = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // `target` also stays null when video or the window fails, so one check covers all three
    // steps.
    if (!target) throw std::runtime_error(std::string("Cannot draw without a display: ") + SDL_GetError());
}

OffscreenTarget::~OffscreenTarget() {
    SDL_DestroyRenderer(target);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

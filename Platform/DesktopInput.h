#pragma once

#include <cstdint>
#include <map>

#include "Engine/Ui/Input.h"

union SDL_Event;
struct SDL_Window;

/// Hands the window's mouse, fingers, keys and text to `Input`.
class DesktopInput {
public:
    explicit DesktopInput(SDL_Window* window) : window(window) {}

    void Handle(const SDL_Event& event);

private:
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    Vec2 PlaceOf(int x, int y) const;

    SDL_Window* window;
    /// The pointer id of each finger that is down, by touch screen and finger.
    std::map<std::pair<int64_t, int64_t>, int> fingers;
    int lastFingerPointer = 0;
    Vec2 mousePlace{0.5f};
};

/*
 * Translates SDL events into calls on `Input`, with places given as shares of the window from its
 * bottom left corner. The mouse is always pointer 0, while each touch gets a new number that lasts
 * until the finger lifts. The mouse's last place is remembered because wheel events are reported
 * there.
 */
#include "Platform/DesktopInput.h"

#include <SDL.h>

namespace {

constexpr int MousePointer = 0;

constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_SPACE, Key::Space},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_UP, Key::Up},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_a, Key::A},
    {SDLK_s, Key::S},
    {SDLK_q, Key::Q},
};

}  // namespace

void DesktopInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            mousePlace = PlaceOf(event.motion.x, event.motion.y);
            return Input::PointerMove(MousePointer, mousePlace);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            mousePlace = PlaceOf(event.button.x, event.button.y);
            return (event.button.state == SDL_PRESSED ? Input::PointerDown : Input::PointerUp)(MousePointer,
                                                                                               mousePlace);
        // SDL counts up and right as positive; the subtraction makes scrolling right act like
        // scrolling down.
        case SDL_MOUSEWHEEL: return Input::Wheel(mousePlace, event.wheel.preciseY - event.wheel.preciseX);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_TEXTINPUT: return Input::Type(event.text.text);
        case SDL_TEXTEDITING: return Input::Compose(event.edit.text);
        // The extended event's text belongs to whoever receives the event, so it is freed here.
        case SDL_TEXTEDITING_EXT: Input::Compose(event.editExt.text); return SDL_free(event.editExt.text);
    }
}

void DesktopInput::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Fingers on a touchpad move the mouse; they point at nothing themselves.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL already gives touches as shares of the window, but measured from the top.
    const Vec2 place(touch.x, 1 - touch.y);
    const std::pair finger(touch.touchId, touch.fingerId);
    // Counting starts at 1, so no finger takes the mouse's number.
    if (event.type == SDL_FINGERDOWN) return Input::PointerDown(fingers[finger] = ++lastFingerPointer, place);

    const auto held = fingers.find(finger);
    // A finger whose press was not recorded, such as one already down at the start, is ignored.
    if (held == fingers.end()) return;
    if (event.type == SDL_FINGERMOTION) return Input::PointerMove(held->second, place);
    Input::PointerUp(held->second, place);
    fingers.erase(held);
}

void DesktopInput::HandleKey(const SDL_Event& event) {
    for (const auto& [code, key] : Keys) {
        if (code != event.key.keysym.sym) continue;
        // The other Shift key still holds it.
        if (event.type == SDL_KEYUP && key == Key::Shift && event.key.keysym.mod & KMOD_SHIFT) return;
        event.type == SDL_KEYDOWN ? Input::KeyDown(key) : Input::KeyUp(key);
    }
}

Vec2 DesktopInput::PlaceOf(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    // The half aims at the pixel's middle: in a height of 720, y = 719 gives 719.5 / 720, which is
    // flipped to about 0.0007.
    const Vec2 fromTop = (Vec2(x, y) + 0.5f) / Vec2(width, height);
    return {fromTop.x, 1 - fromTop.y};
}

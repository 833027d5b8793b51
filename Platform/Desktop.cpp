#include "Platform/Desktop.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <future>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/SpriteTable.h"

namespace {

constexpr const char* FolderName = "gravel-and-graves";
constexpr int LargestIcon = 256;
constexpr Vec2 SmallestWindow{640, 360}, UsualWindow{1280, 720};
constexpr float ShareOfDisplay = 2.f / 3;
constexpr std::chrono::seconds OnlineCheckInterval{2};

constexpr std::pair<const char*, const char*> Hints[] = {
    {SDL_HINT_RENDER_DRIVER, "opengl"},
    // Naming a driver would otherwise switch batching off.
    {SDL_HINT_RENDER_BATCHING, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    {SDL_HINT_TOUCH_MOUSE_EVENTS, "0"},
    {SDL_HINT_MOUSE_TOUCH_EVENTS, "0"},
    {SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1"},
};

[[noreturn]] void FailToOpen(std::string_view reason) {
    throw std::runtime_error(fmt::format("The game needs a display and cannot open a window: {}", reason));
}

/// 16:9, and never larger than the display.
Vec2 FirstWindowSize() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return UsualWindow;
    const float fit = std::min(float(room.w) / UsualWindow.x, float(room.h) / UsualWindow.y);
    return glm::round(UsualWindow * std::min(fit, std::max(1.f, fit * ShareOfDisplay)));
}

Bitmap Icon() {
    Bitmap icon = SpriteTable::Decode(Sprite("app-icon"));
    while (icon.columns > LargestIcon) icon = icon.Halved();
    return icon;
}

void SetIcon(SDL_Window* window, Bitmap icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.columns, icon.rows, 32,
                                                              icon.columns * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

bool HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool isFound = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        isFound |= (each->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    }
    freeifaddrs(interfaces);
    return isFound;
}

}  // namespace

SdlCore::SdlCore() {
    if (SDL_Init(0) != 0) FailToOpen(SDL_GetError());
}

SdlCore::~SdlCore() { SDL_Quit(); }

Desktop::Video::Video() {
    // Left to itself, SDL would settle for a driver that shows nothing.
    std::string drivers;
    if (SDL_getenv("DISPLAY")) drivers = "x11";
    if (SDL_getenv("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    if (drivers.empty()) FailToOpen("neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    for (const auto& [name, value] : Hints) SDL_SetHint(name, value);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());
}

Desktop::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Desktop::Desktop(const std::string& title) : window(nullptr, SDL_DestroyWindow), target(nullptr, SDL_DestroyRenderer) {
    // It needs nothing of the window, which takes far longer to open.
    std::future<Bitmap> icon = std::async(std::launch::async, Icon);
    const Vec2 size = FirstWindowSize();
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // The copies of the screen have an alpha channel. Where the screen has one too, software OpenGL copies into them
    // as memory; without it, it draws each copy in a pass of its own, which the still screens paid for every frame.
    // Every pixel that the game draws stays opaque, so the window shows as it did. A display without such a screen
    // still gets one without.
    for (const int alphaBits : {8, 0}) {
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, alphaBits);
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                      int(size.y),
                                      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (window) target.reset(SDL_CreateRenderer(Window(), -1, SDL_RENDERER_PRESENTVSYNC));
        if (target) break;
    }
    if (!target) FailToOpen(SDL_GetError());
    warmUp.Finish();

    SDL_SetWindowMinimumSize(Window(), int(SmallestWindow.x), int(SmallestWindow.y));
    SetIcon(Window(), icon.get());
    // It starts switched on, and an input method would then swallow the driving keys.
    SDL_StopTextInput();
}

int Desktop::RefreshRate() const {
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Window()), &mode) == 0 ? mode.refresh_rate : 0;
}

bool Desktop::IsMinimised() const { return SDL_GetWindowFlags(Window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }

std::string Desktop::ProfileFolder() {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", FolderName), SDL_free);
    if (!folder) Log::Line(fmt::format("Progress will not be saved: {}", SDL_GetError()));
    return folder ? folder.get() : "";
}

Vec2 Desktop::ScreenSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(Window(), &width, &height);
    return glm::max(Vec2(width, height), Vec2(1));
}

std::string Desktop::Language() const {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    const bool isNamed = preferred && preferred->language && SDL_strlen(preferred->language) == 2;
    return isNamed ? preferred->language : "en";
}

bool Desktop::IsOnline() const {
    if (const auto now = std::chrono::steady_clock::now(); now >= nextOnlineCheck) {
        isOnline = HasNetworkInterface();
        nextOnlineCheck = now + OnlineCheckInterval;
    }
    return isOnline;
}

int64_t Desktop::UtcSeconds() const { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

void Desktop::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Line(fmt::format("{} cannot be opened: {}", url, SDL_GetError()));
}

void Desktop::WantText(bool isWanted) { isWanted ? SDL_StartTextInput() : SDL_StopTextInput(); }

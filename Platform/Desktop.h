#pragma once

#include <chrono>
#include <memory>

#include "Engine/Services/Device.h"
#include "Platform/DriverWarmUp.h"

struct SDL_Renderer;
struct SDL_Window;

/// SDL's core, for as long as the game runs. Its start looks for the desktop's message bus, and without one it forks
/// a process to start it. A process forks safely only while it has a single thread, so this comes before any other.
class SdlCore {
public:
    SdlCore();
    ~SdlCore();
    SdlCore(const SdlCore&) = delete;
    SdlCore& operator=(const SdlCore&) = delete;
};

/// The player's computer, with the game's window on it.
class Desktop : public Device {
public:
    /// The window starts hidden. Throws when none can be opened.
    explicit Desktop(const std::string& title);

    SDL_Window* Window() const { return window.get(); }
    SDL_Renderer* DrawTarget() const { return target.get(); }
    /// Hertz; 0 when unknown.
    int RefreshRate() const;
    bool IsMinimised() const;
    bool HasQuit() const { return hasQuit; }
    static std::string ProfileFolder();

    Vec2 ScreenSize() const override;
    std::string Language() const override;
    bool IsOnline() const override;
    int64_t UtcSeconds() const override;
    void OpenUrl(const std::string& url) override;
    void WantText(bool isWanted) override;
    void Quit() override { hasQuit = true; }

private:
    /// SDL's video, for as long as the window needs it.
    struct Video {
        Video();
        ~Video();
    };

    DriverWarmUp warmUp;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target;
    mutable std::chrono::steady_clock::time_point nextOnlineCheck;
    mutable bool isOnline = false;
    bool hasQuit = false;
};

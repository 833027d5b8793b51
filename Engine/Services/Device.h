#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Math.h"

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// That of the running launch.
    static Device& Current() { return *current; }

    /// In pixels.
    virtual Vec2 ScreenSize() const = 0;
    /// The part of the screen that no notch or bar covers, in pixels from the lower left corner.
    virtual Rect SafeArea() const { return {Vec2(0), ScreenSize()}; }
    /// Two letters: "en".
    virtual std::string Language() const = 0;
    virtual bool IsOnline() const = 0;
    /// Since 1 January 1970.
    virtual int64_t UtcSeconds() const = 0;
    /// Whether a rewarded video can be had just now.
    virtual bool HasVideos() const { return true; }
    virtual void OpenUrl(const std::string& url) = 0;
    /// Brings the on-screen keyboard or input method up, or puts it away.
    virtual void WantText(bool /*isWanted*/) {}
    /// Ends the game after this frame.
    virtual void Quit() = 0;

private:
    friend class Runtime;

    static inline Device* current = nullptr;
};

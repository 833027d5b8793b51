#pragma once

#include <vector>

#include "Engine/Services/Device.h"

/// A device whose every answer is set from outside, for tests and the playtest driver.
class SimulatedDevice : public Device {
public:
    Vec2 screenSize{1280, 720};
    std::string language = "en";
    bool isOnline = true, hasVideos = true, hasQuit = false;
    double utcSeconds = 1'800'000'000;
    std::vector<std::string> openedUrls;

    Vec2 ScreenSize() const override { return screenSize; }
    std::string Language() const override { return language; }
    bool IsOnline() const override { return isOnline; }
    int64_t UtcSeconds() const override { return int64_t(utcSeconds); }
    bool HasVideos() const override { return hasVideos; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override { hasQuit = true; }
};

#pragma once

#include <cstdint>
#include <string>

#include "Engine/Scene/Node.h"

class Image;
class Label;

/// One of the shop's two rewards for a video: its cool-down, and all that shows it.
class FreeReward {
public:
    /// The cool-down, in seconds.
    int timer = 0;
    /// What it reads while it can be had.
    std::string offer;
    // In the shop.
    Ref<Label> costBut, timerBut, offlineSlot;
    Ref<Node> adImg;
    // In the profile window. The icon may be absent.
    Ref<Node> watchAd;
    Ref<Label> timerAd, timerGarage;
    Ref<Image> subIcon;

    bool IsAvailable() const { return secondsLeft <= 0; }
    /// Takes the cool-down up with `seconds` of it left to run.
    void Resume(int64_t seconds);
    void CountDown(float seconds);
    void SetOffline(bool value);

private:
    void Show();

    double secondsLeft = 0;
    bool isOffline = false;
};

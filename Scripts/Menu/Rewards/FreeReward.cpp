/*
 * Counts down a reward's wait and redraws the widgets of the shop and the profile window after
 * each change; being offline alters the shop's alone.
 */
#include "Scripts/Menu/Rewards/FreeReward.h"

#include <fmt/format.h>

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace {

std::string CountdownText(double secondsLeft) {
    // Rounding to hundredths first absorbs small errors from repeated subtraction: 59.999 reads
    // 00:01:00, but 59.99 reads 00:00:59.
    const int64_t seconds = std::llround(secondsLeft * 100) / 100;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void FreeReward::Resume(int64_t seconds) {
    // Zero makes the reward available at once.
    secondsLeft = double(seconds);
    Show();
}

void FreeReward::CountDown(float seconds) {
    // Once the reward is available, later ticks redraw nothing.
    if (IsAvailable()) return;
    secondsLeft = std::max(secondsLeft - seconds, 0.0);
    Show();
}

void FreeReward::SetOffline(bool value) {
    isOffline = value;
    Show();
}

void FreeReward::Show() {
    const bool isAvailable = IsAvailable();
    const std::string countdown = CountdownText(secondsLeft);

    offlineSlot->SetEnabled(isOffline);
    costBut->SetEnabled(!isOffline && isAvailable);
    adImg->SetActive(!isOffline && isAvailable);
    timerBut->SetEnabled(!isOffline && !isAvailable);
    timerBut->text = countdown;

    watchAd->SetActive(isAvailable);
    timerAd->SetEnabled(!isAvailable);
    timerAd->text = countdown;
    timerGarage->text = isAvailable ? offer : countdown;
    if (subIcon) subIcon->SetEnabled(isAvailable);
}

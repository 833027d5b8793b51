/*
 * Plays a fixed-length screen and reports its course as events. Show starts the countdown, and
 * OnFrame runs it down to a reward followed by a close. Close takes the same way out without the
 * reward.
 */
#include "Scripts/AdNetwork/Video.h"

#include "Engine/Services/Device.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

bool Video::IsAvailable() const { return !screen->IsActive() && Device::Current().HasVideos(); }

void Video::Show() {
    if (!IsAvailable()) return Report(Event::ShowFailed);
    timeLeft = Length;
    screen->SetActive(true);
    ShowTimeLeft();
    Clock::Hold(true);
    Report(Event::Opened);
}

void Video::Close() {
    Hide();
    Report(Event::Closed);
}

void Video::Hide() {
    screen->SetActive(false);
    Clock::Hold(false);
}

void Video::OnFrame() {
    if (!screen->IsActive()) return;
    // The game clock is held while the screen shows, so the countdown runs on unscaled time.
    timeLeft -= Clock::UnscaledFrameTime();
    ShowTimeLeft();
    if (timeLeft > 0) return;
    Hide();
    Report(Event::Rewarded);
    Report(Event::Closed);
}

void Video::ShowTimeLeft() {
    // Rounded up: 4.2 seconds left read as 5, with the bar at 1 - 4.2 / 5 = 0.16.
    countdown->text = int(std::ceil(timeLeft));
    progress->fill = 1 - timeLeft / Length;
}

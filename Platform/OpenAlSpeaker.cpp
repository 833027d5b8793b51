/*
 * Passes the newest set of playbacks through one mutex-guarded slot to a worker thread, which
 * alone makes and uses the Mixer; a set not yet taken is overwritten, not queued.
 */
#include "Platform/OpenAlSpeaker.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Platform/Mixer.h"

using namespace std::chrono_literals;

OpenAlSpeaker::OpenAlSpeaker() : thread([this](std::stop_token stop) { Serve(stop); }) {}

void OpenAlSpeaker::Play(std::span<const Playback> audible) {
    const std::scoped_lock lock(mutex);
    if (latest.empty() && audible.empty()) return;
    latest.assign(audible.begin(), audible.end());
    isNews = true;
    wake.notify_one();
}

void OpenAlSpeaker::Serve(std::stop_token stop) try {
    Mixer mixer;
    while (!stop.stop_requested()) {
        const bool isPreloading = mixer.PreloadOne();
        std::unique_lock lock(mutex);
        // No wait while effects remain to decode, else at most 100 ms, so Tend keeps its pace
        // without news.
        wake.wait_for(lock, stop, isPreloading ? 0ms : 100ms, [this] { return isNews; });
        const auto audible = std::exchange(isNews, false) ? std::optional(latest) : std::nullopt;
        lock.unlock();

        if (audible) mixer.Follow(*audible);
        mixer.Tend();
    }
} catch (const std::runtime_error& error) {
    Log::Line(fmt::format("Playing without sound: {}", error.what()));
}

#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/Audio/Speaker.h"

/// The real sound device. Opening it, decoding and streaming all happen on a thread of its own, so they delay
/// neither the launch nor a frame, and music plays on through a long load. With no device it stays silent.
class OpenAlSpeaker : public Speaker {
public:
    OpenAlSpeaker();

    void Play(std::span<const Playback> audible) override;

private:
    void Serve(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::vector<Playback> latest;
    bool isNews = false;
    std::jthread thread;
};

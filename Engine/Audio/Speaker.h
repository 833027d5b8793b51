#pragma once

#include <cstdint>
#include <span>

#include "Engine/Audio/AudioClip.h"

/// One playing of a clip, as it should sound just now.
struct Playback {
    /// The same from its start to its end, and never used again.
    uint64_t id = 0;
    AudioClip clip;
    /// Seconds into the clip.
    float position = 0;
    float volume = 1, pitch = 1;
    bool loops = false;
};

/// A sound device. It only follows: nothing that it does reaches the game.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Everything that is audible. What was not in the last list starts at its position; what has left it stops.
    virtual void Play(std::span<const Playback> audible) = 0;
};

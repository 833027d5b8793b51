#pragma once

#include "Engine/Scene/Component.h"

/// A baked sound, by name: "Sound/click", "Music/lobby". Cheap to copy. An unknown name is an `AssetError`.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string_view name);
    AudioClip(const char* name) : AudioClip(std::string_view(name)) {}
    AudioClip(const std::string& name) : AudioClip(std::string_view(name)) {}

    explicit operator bool() const;
    bool operator==(const AudioClip&) const = default;
    /// Seconds.
    float Length() const;
};

/// Plays clips. Whether it plays follows the engine's clock, not the sound device. Hidden or disabled, it stops and
/// will not start. The time scale does not touch it; it stands still while the clock is held.
class AudioSource : public Component {
public:
    /// The volume that a new source has, so that whatever is spawned later obeys the player's settings too.
    static float& firstVolume;

    AudioClip clip;
    /// What the rules set, 0 to 1.
    float volume = firstVolume;
    /// The scene's own mix, a factor on `volume`.
    float gain = 1;
    float pitch = 1;
    bool loops = false;
    bool playsOnShow = false;
    bool playsWhileHeld = false;

    explicit AudioSource(AudioClip clip = {}, float gain = 1);

    /// From the start, or from where it was paused.
    void Play();
    void Pause();
    /// Ends its one-shots too.
    void Stop();
    /// Over whatever else it is playing.
    void PlayOnce(AudioClip oneShot);
    /// Its clip or any one-shot.
    bool IsPlaying() const;
};

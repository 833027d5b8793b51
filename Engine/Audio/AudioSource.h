#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/Speaker.h"
#include "Engine/Scene/Component.h"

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

private:
    friend void Audio::Update();

    struct Track {
        uint64_t id;
        AudioClip clip;
        bool isOneShot;
        bool isPaused = false;
        float position = 0;
    };

    void OnResume() override;
    void OnSuspend() override { Stop(); }

    void Start(AudioClip started, bool isOneShot);
    void Enlist();
    /// Its clip has been exchanged for another since it began.
    bool IsReplaced(const Track& track) const { return !track.isOneShot && track.clip != clip; }
    /// Adds what is to be heard in this frame, and moves on by the frame's length.
    void Advance(std::vector<Playback>& audible);

    std::vector<Track> tracks;
    bool isEnlisted = false;
};

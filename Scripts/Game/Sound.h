#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Behaviour.h"

class CarController;

/// Plays the race's music, one track after another.
class Sound : public Manager<Sound> {
public:
    std::array<AudioClip, 3> music;
    AudioClip bossMusic;
    Ref<AudioSource> audioSource;
    /// The player's car sets this when it starts.
    Ref<CarController> carSound;

    void OnStart() override;
    /// Lowers the music and the car's engine for a lesson, or brings them back.
    void GetMusicTutorial(bool play);

private:
    Sequence PlayTracks();
    AudioClip NextTrack() const;
};

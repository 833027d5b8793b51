/*
 * Plays one track after another for as long as the sequence runs, and lowers music and engine
 * during a lesson. The choice is made anew for each track from stored progress.
 */
#include "Scripts/Game/Sound.h"

#include "Engine/Core/Random.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"

namespace {

constexpr float GapBetweenTracks = 0.1f;
constexpr float LessonMusic = 0.12f, MusicAfterLesson = 0.6f, EngineAfterLesson = 0.8f;

}  // namespace

void Sound::OnStart() { Run(PlayTracks()); }

Sequence Sound::PlayTracks() {
    while (true) {
        co_await Seconds(GapBetweenTracks);
        audioSource->Stop();
        audioSource->clip = NextTrack();
        audioSource->Play();
        // A 60-second clip is followed by the next after 60.1 seconds, counting the gap.
        co_await Seconds(audioSource->clip.Length());
    }
}

AudioClip Sound::NextTrack() const {
    if (Campaign::IsBossLevel(Stored::CurrentLevel.Get())) return bossMusic;
    // Until `NitroLearn` is stored, the first track repeats.
    return Stored::NitroLearn.Exists() ? Random::Looks().Pick(music) : music[0];
}

void Sound::GetMusicTutorial(bool play) {
    // A muted channel is left alone, so a lesson cannot make it heard.
    if (!Settings::noMusic) audioSource->volume = play ? LessonMusic : MusicAfterLesson;
    if (!Settings::noSound) carSound->carSound->volume = play ? 0 : EngineAfterLesson;
}

/*
 * Keeps time for sounds without asking the device. `Play` and `PlayOnce` add tracks to a source
 * and enlist it. `Audio::Update` then advances the enlisted sources, gathers their audible tracks
 * into one list and hands that to the speaker, if there is one. Positions move on either way.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Core/LaunchScoped.h"
#include "Engine/Scene/Clock.h"

namespace {

Speaker* speaker = nullptr;
uint64_t lastTrackId = 0;
/// The sources that have been playing since the last frame. No other costs anything.
std::vector<Ref<AudioSource>> enlisted;

}  // namespace

float& AudioSource::firstVolume = LaunchScoped(1.f);

AudioSource::AudioSource(AudioClip clip, float gain) : clip(clip), gain(gain) {}

void AudioSource::Play() {
    // A clip that is already playing is dropped and so starts afresh below; a paused one stays, to
    // go on from its position.
    std::erase_if(tracks,
                  [this](const Track& track) { return IsReplaced(track) || (!track.isOneShot && !track.isPaused); });
    for (Track& track : tracks) track.isPaused = false;
    // True of an empty list too: the clip starts unless a track of it was left to resume.
    if (std::ranges::all_of(tracks, &Track::isOneShot)) Start(clip, false);
    Enlist();
}

void AudioSource::Pause() {
    for (Track& track : tracks) track.isPaused = true;
}

void AudioSource::Stop() { tracks.clear(); }

void AudioSource::PlayOnce(AudioClip oneShot) {
    Start(oneShot, true);
    Enlist();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(tracks, [this](const Track& track) { return !track.isPaused && !IsReplaced(track); });
}

void AudioSource::OnResume() {
    if (playsOnShow) Play();
}

void AudioSource::Start(AudioClip started, bool isOneShot) {
    // An empty clip, or a source that is not running, adds nothing.
    if (started && IsRunning()) tracks.push_back({++lastTrackId, started, isOneShot});
}

void AudioSource::Enlist() {
    if (!std::exchange(isEnlisted, true)) enlisted.emplace_back(this);
}

void AudioSource::Advance(std::vector<Playback>& audible) {
    if (Clock::IsHeld() && !playsWhileHeld) return;
    // Written so that a NaN counts as standing still.
    const float speed = pitch > 0 ? pitch : 0;
    const float loudness = Clamp01(volume) * gain;
    for (Track& track : tracks) {
        if (track.isPaused || IsReplaced(track) || speed == 0) continue;
        const bool isLoop = loops && !track.isOneShot;
        // Added before the position moves on, so the speaker hears of a new track at 0. A silent
        // track is left out but still advances, and comes in at the right place when the volume
        // rises.
        if (loudness > 0) audible.push_back({track.id, track.clip, track.position, loudness, speed, isLoop});
        // Position counts seconds of the clip: at pitch 2 a frame of 0.02 s moves it by 0.04.
        track.position += Clock::UnscaledFrameTime() * speed;
        // A wrapped position stays below the length, so the removal below spares loops.
        if (isLoop) track.position = std::fmod(track.position, track.clip.Length());
    }
    std::erase_if(tracks,
                  [this](const Track& track) { return IsReplaced(track) || track.position >= track.clip.Length(); });
}

void Audio::Open(Speaker* opened) { speaker = opened; }

void Audio::Update() {
    static std::vector<Playback> audible;
    audible.clear();
    std::erase_if(enlisted, [](const Ref<AudioSource>& source) {
        if (!source) return true;
        source->Advance(audible);
        // A paused source leaves the list as well; `Play` enlists it again.
        source->isEnlisted = source->IsPlaying();
        return !source->isEnlisted;
    });
    if (speaker) speaker->Play(audible);
}

void Audio::Close() {
    enlisted.clear();
    // The empty list stops whatever still sounds, and the pointer is already cleared by then.
    if (speaker) std::exchange(speaker, nullptr)->Play({});
}

/*
 * Matches OpenAL voices to the playbacks that should be heard. `Follow` compares the two by id:
 * known playbacks are updated, vanished ones released and new ones started. Music is streamed,
 * which `Tend` keeps fed, while other sounds play from whole buffers that are cached by file and
 * can be loaded ahead, one per call.
 */
#include "Platform/Mixer.h"

#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>

#include "Engine/Core/Assets.h"

namespace {

constexpr size_t MostPlaybacks = 96;
/// The rest are for tails that are dying away.
constexpr size_t MostVoices = 128;

bool IsMusic(const Playback& playback) { return playback.clip.File().starts_with("Music/"); }

}  // namespace

Mixer::Mixer() : toPreload(Assets::List("Sound", ".ogg")) {
    // The limiter keeps a pile of explosions from clipping. Nothing is placed in space, so HRTF would only colour it.
    // No voice is sent to an effect, and each of the context's voices would keep room for two sends: 0.7 MB.
    constexpr ALCint Settings[] = {
        ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    device = alcOpenDevice(nullptr);
    if (!device) throw std::runtime_error("there is no sound device");
    context = alcCreateContext(device, Settings);
    if (!context) {
        // The destructor does not run when the constructor throws, so the device is closed here.
        alcCloseDevice(device);
        throw std::runtime_error("the sound device cannot be started");
    }
    alcMakeContextCurrent(context);
}

Mixer::~Mixer() {
    // Voices go first, since OpenAL refuses to delete a buffer that a source still uses.
    voices.clear();
    for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

bool Mixer::PreloadOne() {
    if (toPreload.empty()) return false;
    BufferOf(toPreload.back());
    toPreload.pop_back();
    return true;
}

void Mixer::Follow(std::vector<Playback> audible) {
    if (audible.size() > MostPlaybacks) {
        // Pairs compare music first and volume second, so music at 0.1 outranks an effect at 1.0.
        const auto importance = [](const Playback& each) { return std::pair(IsMusic(each), each.volume); };
        std::ranges::stable_sort(audible, std::greater(), importance);
        audible.resize(MostPlaybacks);
    }
    for (Voice& voice : voices) {
        if (voice.Id() == 0) continue;
        const auto playback = std::ranges::find(audible, voice.Id(), &Playback::id);
        if (playback == audible.end()) {
            voice.Release();
        } else {
            voice.Follow(*playback);
            // Whatever is left after this loop has no voice yet and has to be started.
            audible.erase(playback);
        }
    }
    for (const Playback& started : audible) {
        Voice* voice = FreeVoice();
        if (!voice) return;
        IsMusic(started) ? voice->Stream(started) : voice->Start(started, BufferOf(std::string(started.clip.File())));
    }
}

void Mixer::Tend() {
    for (Voice& voice : voices) voice.Feed();
}

ALuint Mixer::BufferOf(const std::string& file) {
    ALuint& buffer = buffers[file];
    // 0 marks a file that is not loaded yet, as the map's lookup has just created its entry.
    if (buffer == 0) {
        SoundFile sound(file);
        alGenBuffers(1, &buffer);
        FillBuffer(buffer, sound, sound.Frames());
    }
    return buffer;
}

Voice* Mixer::FreeVoice() {
    // A voice without an id may still be sounding its tail, so both are checked.
    const auto idle = std::ranges::find_if(voices, [](const Voice& each) { return !each.Id() && !each.IsSounding(); });
    if (idle != voices.end()) return &*idle;
    return voices.size() < MostVoices ? &voices.emplace_back() : nullptr;
}

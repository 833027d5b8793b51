#include "Platform/Voice.h"

#include <AL/alext.h>

#include <algorithm>

namespace {

constexpr int ChunkFrames = 8192;
constexpr float HighestGain = 4;
/// OpenAL pans a mono clip to the middle, 4.5 dB down on each side (measured on its own output); this lifts it back
/// to the level it was made at, which a stereo copy would have kept at twice the memory.
constexpr float MonoLift = 1 / 0.59566f;
/// The device starts a little after the engine's clock, so a clip this near its end is left to finish by itself.
constexpr float TailSeconds = 0.1f;

}  // namespace

bool FillBuffer(ALuint buffer, SoundFile& file, int64_t frameCount) {
    const std::vector<float> samples = file.Read(frameCount);
    if (samples.empty()) return false;
    std::vector<int16_t> pcm(samples.size());
    for (size_t index = 0; index < pcm.size(); ++index) {
        pcm[index] = int16_t(std::clamp(samples[index], -1.f, 1.f) * INT16_MAX);
    }
    const ALenum format = file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, pcm.data(), ALsizei(pcm.size() * sizeof(int16_t)), file.Rate());
    return true;
}

Voice::Voice() {
    alGenSources(1, &source);
    alGenBuffers(ALsizei(chunks.size()), chunks.data());
    alSourcef(source, AL_MAX_GAIN, HighestGain);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(ALsizei(chunks.size()), chunks.data());
}

bool Voice::IsSounding() const { return Ask(AL_SOURCE_STATE) == AL_PLAYING; }

void Voice::Start(const Playback& started, ALuint buffer) {
    Reset();
    ALint channels = 2;
    alGetBufferi(buffer, AL_CHANNELS, &channels);
    lift = channels == 1 ? MonoLift : 1;
    alSourcei(source, AL_BUFFER, ALint(buffer));
    alSourcef(source, AL_SEC_OFFSET, started.position);
    Follow(started);
    alSourcePlay(source);
}

void Voice::Stream(const Playback& started) {
    Reset();
    stream.emplace(started.clip.File());
    lift = stream->Channels() == 1 ? MonoLift : 1;
    if (started.position > 0) stream->Seek(started.position);
    Follow(started);
    for (const ALuint chunk : chunks) Queue(chunk);
    alSourcePlay(source);
}

void Voice::Follow(const Playback& latest) {
    playback = latest;
    alSourcef(source, AL_GAIN, playback.volume * lift);
    alSourcef(source, AL_PITCH, playback.pitch);
    alSourcei(source, AL_LOOPING, playback.loops && !stream);
}

void Voice::Feed() {
    if (!stream) return;
    const bool hasRunDry = !IsSounding();
    for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint chunk = 0;
        alSourceUnqueueBuffers(source, 1, &chunk);
        Queue(chunk);
    }
    if (hasRunDry && Ask(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
}

void Voice::Release() {
    const bool isInTail = !playback.loops && playback.clip.Length() - playback.position < TailSeconds * playback.pitch;
    if (!isInTail) alSourceStop(source);
    stream.reset();
    playback = {};
}

void Voice::Reset() {
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, AL_NONE);
}

void Voice::Queue(ALuint chunk) {
    bool isFilled = FillBuffer(chunk, *stream, ChunkFrames);
    if (!isFilled && playback.loops) {
        stream->Seek(0);
        isFilled = FillBuffer(chunk, *stream, ChunkFrames);
    }
    if (isFilled) alSourceQueueBuffers(source, 1, &chunk);
}

ALint Voice::Ask(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

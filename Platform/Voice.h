#pragma once

#include <AL/al.h>

#include <array>
#include <optional>

#include "Engine/Audio/SoundFile.h"
#include "Engine/Audio/Speaker.h"

/// Decodes the next frames of `file` into an OpenAL buffer. False when there were none left.
bool FillBuffer(ALuint buffer, SoundFile& file, int64_t frameCount);

/// One OpenAL source, lent to one playback after another.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    ~Voice();

    /// Of the playback that it is lent to, or 0.
    uint64_t Id() const { return playback.id; }
    bool IsSounding() const;

    /// Plays a clip that has been decoded whole.
    void Start(const Playback& started, ALuint buffer);
    /// Plays a clip by decoding a little ahead.
    void Stream(const Playback& started);
    void Follow(const Playback& latest);
    /// Keeps a stream's queue full.
    void Feed();
    /// Its playback is over.
    void Release();

private:
    void Reset();
    void Queue(ALuint chunk);
    ALint Ask(ALenum property) const;

    ALuint source = 0;
    std::array<ALuint, 4> chunks{};
    std::optional<SoundFile> stream;
    Playback playback;
    /// What the gain is multiplied by for the clip that it plays.
    float lift = 1;
};

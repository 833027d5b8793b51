#pragma once

#include <AL/alc.h>

#include <deque>
#include <map>

#include "Platform/Voice.h"

/// The OpenAL device with its pool of voices and the decoded effects. One thread makes and uses it.
class Mixer {
public:
    /// Throws when there is no device.
    Mixer();
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// Decodes one more effect ahead of its first use. False when all are done.
    bool PreloadOne();
    /// When there are more playbacks than voices, music and then the loudest are heard.
    void Follow(std::vector<Playback> audible);
    /// Call several times a second.
    void Tend();

private:
    ALuint BufferOf(const std::string& file);
    Voice* FreeVoice();

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<std::string> toPreload;
    std::map<std::string, ALuint> buffers;
    std::deque<Voice> voices;
};

/*
 * Opens a sound file at the first use of its name to learn its length, and serves later uses from
 * a table.
 */
#include "Engine/Audio/AudioClip.h"

#include <map>

#include "Engine/Audio/SoundFile.h"

AudioClip::AudioClip(std::string_view name) {
    static std::map<std::string, float> lengths;
    const std::string file = std::string(name) + ".ogg";
    auto known = lengths.find(file);
    if (known == lengths.end()) known = lengths.emplace(file, SoundFile(file).Length()).first;
    // Map entries do not move, so the pointer stays valid, and clips of the same name compare
    // equal by it.
    entry = &*known;
}

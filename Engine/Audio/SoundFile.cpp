/*
 * Decodes through libsndfile. The constructor opens the file and checks its format; `Seek` and
 * `Read` then share the decoder's one position, counted in frames of one sample per channel.
 */
#include "Engine/Audio/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <mutex>

#include "Engine/Core/Assets.h"

SoundFile::SoundFile(std::string_view file) : decoder(nullptr, sf_close) {
    // libsndfile keeps the outcome of the last opening in globals, and the speaker's thread opens files too.
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    SF_INFO info{};
    decoder.reset(sf_open(Assets::Path(file).c_str(), SFM_READ, &info));
    // With no file, `sf_strerror` reads the global outcome, so this must happen while the lock is
    // held.
    if (!decoder) throw AssetError(file, sf_strerror(nullptr));
    if (info.channels > 2) throw AssetError(file, "a sound must be mono or stereo");
    // A positive count also gives `Length` a value above 0, which `AudioSource` needs to wrap a
    // loop.
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX) throw AssetError(file, "the sound is empty or cut short");
    channels = info.channels;
    rate = info.samplerate;
    frames = info.frames;
}

void SoundFile::Seek(float seconds) {
    // A time past the end lands on the end, where `Read` gives nothing.
    sf_seek(decoder.get(), std::min(sf_count_t(seconds * float(rate)), sf_count_t(frames)), SEEK_SET);
}

std::vector<float> SoundFile::Read(int64_t frameCount) {
    std::vector<float> samples(size_t(frameCount * channels));
    // The call returns frames, not samples. Asked for 1024 stereo frames with 300 left, the 2048
    // floats shrink to 600.
    samples.resize(size_t(sf_readf_float(decoder.get(), samples.data(), frameCount) * channels));
    return samples;
}

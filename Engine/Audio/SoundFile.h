#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct sf_private_tag;

/// Decodes one baked sound, mono or stereo. A missing or malformed file is an `AssetError`.
class SoundFile {
public:
    /// `file` as `Assets::Path` takes it.
    explicit SoundFile(std::string_view file);

    int Channels() const { return channels; }
    /// Frames a second.
    int Rate() const { return rate; }
    int64_t Frames() const { return frames; }
    float Length() const { return float(frames) / float(rate); }

    void Seek(float seconds);
    /// The next frames, interleaved: fewer at the end of the file, then none.
    std::vector<float> Read(int64_t frameCount);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> decoder;
    int channels, rate;
    int64_t frames;
};

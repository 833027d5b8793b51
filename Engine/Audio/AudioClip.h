#pragma once

#include <string>
#include <string_view>
#include <utility>

/// A baked sound, by name: "Sound/click", "Music/lobby". Cheap to copy. An unknown name is an `AssetError`.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string_view name);
    AudioClip(const char* name) : AudioClip(std::string_view(name)) {}
    AudioClip(const std::string& name) : AudioClip(std::string_view(name)) {}

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const AudioClip&) const = default;
    /// Seconds.
    float Length() const { return entry ? entry->second : 0; }
    /// As `Assets::Path` takes it.
    std::string_view File() const { return entry ? std::string_view(entry->first) : std::string_view(); }

private:
    /// File and length, in a table that only grows.
    const std::pair<const std::string, float>* entry = nullptr;
};

#pragma once

#include "Engine/Services/RewardedVideos.h"

class Image;
class Label;

/// The video provider that ships with the game: our own trailer. Time and sound stand still while it shows.
class Video : public RewardedVideos {
public:
    static constexpr float Length = 5;

    /// Showing it plays the trailer.
    Ref<Node> screen;
    Ref<Label> countdown;
    Ref<Image> progress;

    void Initialise(std::string_view /*appKey*/) override { Report(Event::Initialised); }
    bool IsAvailable() const override;
    void Load() override { Report(IsAvailable() ? Event::Available : Event::Unavailable); }
    void Show() override;
    /// Closing it early earns nothing.
    void Close();

    void OnFrame() override;

private:
    void Hide();
    void ShowTimeLeft();

    float timeLeft = 0;
};

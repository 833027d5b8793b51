#pragma once

#include "Engine/Scene/Behaviour.h"

/// A provider of videos that earn the player a reward. It lives in a scene, and its subscriptions end with it.
class RewardedVideos : public Behaviour {
public:
    enum class Event { Initialised, Available, Unavailable, Opened, ShowFailed, Rewarded, Closed };

    virtual void Initialise(std::string_view appKey) = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Load() = 0;
    /// `Rewarded` follows once, and only if the video is watched to its end; `Closed` comes after it.
    virtual void Show() = 0;

    void Subscribe(Event event, std::function<void()> listener) { listeners.emplace_back(event, std::move(listener)); }

protected:
    void Report(Event event) const {
        // A copy, since a listener may subscribe further ones.
        for (const auto& [wanted, listener] : std::vector(listeners)) {
            if (wanted == event) listener();
        }
    }

private:
    std::vector<std::pair<Event, std::function<void()>>> listeners;
};

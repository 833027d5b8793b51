#pragma once

#include "Engine/Services/RewardedVideos.h"

/// The adapter over the video provider, and the dispatcher of the rewards.
class AdsManager : public Behaviour {
public:
    Ref<RewardedVideos> provider;

    void OnStart() override;
    /// Without a video to show, only asks for one to be loaded: what asked for this one is dropped.
    void ShowRewarded();
    void SdkInitializationCompletedEvent();
    /// Grants whatever is pending: nothing tells it who asked for the video.
    void GetReward();

private:
    /// A video that fails, is closed early or never comes pays for nothing: not even with the next one.
    void DropRequests();

    bool isSubscribed = false;
    /// The video that shows has paid.
    bool isPaid = false;
};

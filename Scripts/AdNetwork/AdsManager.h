#pragma once

#include "Engine/Services/RewardedVideos.h"

/// The adapter over the video provider, and the dispatcher of the rewards.
class AdsManager : public Behaviour {
public:
    Ref<RewardedVideos> provider;

    void OnStart() override;
    /// Without a video to show, only asks for one to be loaded.
    void ShowRewarded();
    void SdkInitializationCompletedEvent();
    /// Grants whatever is pending: nothing tells it who asked for the video.
    void GetReward();

private:
    bool isSubscribed = false;
};

#pragma once

#include "Engine/Scene/Behaviour.h"

class AdsManager;

/// Where a feature asks for a rewarded video, once it has marked its reward as pending.
class NetAdapter : public Manager<NetAdapter> {
public:
    /// A video has been asked for and has not paid out yet.
    static inline bool& isAd = LaunchScoped(false);

    Ref<AdsManager> adsManager;

    void OnStart() override { isAd = false; }
    void ShowRewarded();
};

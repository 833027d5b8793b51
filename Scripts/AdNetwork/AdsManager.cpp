/*
 * Shows rewarded videos and passes the reward to whoever asked for it. In the lobby a request is a
 * flag or slot number that another class has set; in any other scene the state of the car decides.
 * The provider's events lead to GetReward when a video has paid, or to DropRequests when it was
 * closed unpaid or failed to show. Each lobby path clears the requests it handles, so that a later
 * video does not pay for them.
 */
#include "Scripts/AdNetwork/AdsManager.h"

#include "Engine/Scene/Scene.h"
#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Menu/Garage/CarColors.h"
#include "Scripts/Menu/Garage/SlotDetail.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Garage/StartBooster.h"
#include "Scripts/Menu/Garage/Upgrade.h"
#include "Scripts/Menu/Profile/Tasks.h"
#include "Scripts/Menu/Rewards/LootBox.h"
#include "Scripts/Menu/Rewards/Shop.h"
#include "Scripts/System/BuildSettings.h"

namespace {

/// After this long the adapter subscribes even if the provider has not reported that it is ready.
constexpr float PatienceTime = 2;

// A car that is waiting is revived; otherwise the video pays the bonus.
void GrantInRace() {
    if (CarController::instance->isWaiting) {
        CarManager::instance->Revive();
    } else {
        GameManager::instance->GetBonus();
    }
}

/// False when neither of the shop's free rewards is pending.
bool GrantShopReward() {
    // Grants one reward at most, the box before the coins, and clears its flag before the call.
    if (std::exchange(Shop::instance->isBoxReward, false)) {
        Shop::instance->GetFreeBox();
    } else if (std::exchange(Shop::instance->isCoinReward, false)) {
        Shop::instance->GetFreeCoin();
    } else {
        return false;
    }
    return true;
}

/// Clears a request, and says whether it was pending.
template <class T>
bool Take(T& request, T none = {}) {
    // Without a second argument, "not pending" is the type's empty value: false for a flag, 0 for
    // a number.
    return std::exchange(request, none) != none;
}

/// Clears every request but the shop's, and grants each in turn if the video has paid.
void SettleOtherRequests(bool isPaid) {
    // The slot is copied first because Take overwrites it. Take stands before isPaid so that the
    // request is cleared even when nothing was paid.
    if (const int slot = Tasks::curAdQuest; Take(Tasks::curAdQuest, Tasks::NoAdQuest) && isPaid) {
        Tasks::instance->GetAdQuestShown(slot);
    }
    if (Take(StartBooster::instance->isGetPower) && isPaid) StartBooster::instance->ShownPower();
    if (Take(StartBooster::instance->isGetDefence) && isPaid) StartBooster::instance->ShownDefence();
    if (const int slot = LootBox::freeOpen; Take(LootBox::freeOpen, LootBox::NoSlot) && isPaid) {
        LootBox::instance->OpenAdFreeBox(slot);
    }
    if (Take(LootBox::additDet) && isPaid) LootBox::instance->GetAdditDetailB();
    if (Take(SnapScrolling::isTryCar) && isPaid) SnapScrolling::instance->TryCarActivated();
    // Here 0 means that no part was requested, as Take is given no other empty value.
    if (const int type = SlotDetail::freeId; Take(SlotDetail::freeId) && isPaid) SlotDetail::GetFreePartB(type);
    if (Take(CarColors::isFreeSkin) && isPaid) CarColors::instance->GetFreeSkin();
    if (Take(Resources::isX2) && isPaid) {
        Resources::instance->GetX2();
        Resources::nowX2 = true;
    }
    if (Take(Upgrade::isMaxUpgrade) && isPaid) Upgrade::instance->FullUpgradeDone();
}

}  // namespace

void AdsManager::OnStart() {
    // Subscribed before Initialise, so that an early report is not missed.
    provider->Subscribe(RewardedVideos::Event::Initialised,
                        [self = Ref(this)] { self->SdkInitializationCompletedEvent(); });
    provider->Initialise(buildSettings.videoAppKey);
    CallAfter(&AdsManager::SdkInitializationCompletedEvent, PatienceTime);
}

void AdsManager::SdkInitializationCompletedEvent() {
    // Both the provider's report and the timer lead here. Whichever is second stops at this line,
    // so each reward is handled once.
    if (std::exchange(isSubscribed, true)) return;
    provider->Subscribe(RewardedVideos::Event::Rewarded, [self = Ref(this)] {
        // Tells the Closed handler below that this video has paid. That handler resets it, so the
        // next video starts as unpaid.
        self->isPaid = true;
        self->GetReward();
    });
    provider->Subscribe(RewardedVideos::Event::Closed, [self = Ref(this)] {
        if (!std::exchange(self->isPaid, false)) self->DropRequests();
    });
    provider->Subscribe(RewardedVideos::Event::ShowFailed, [self = Ref(this)] { self->DropRequests(); });
    provider->Load();
}

void AdsManager::ShowRewarded() {
    if (provider->IsAvailable()) {
        provider->Show();
    } else {
        // Nothing can be shown now, so a video is fetched for the next attempt and the present
        // request is given up.
        provider->Load();
        DropRequests();
    }
}

void AdsManager::GetReward() {
    NetAdapter::isAd = false;
    if (Scene::ActiveName() != SceneName::Lobby) {
        GrantInRace();
    } else if (!GrantShopReward()) {
        // Reached only when neither shop reward was pending, so a shop reward is never granted
        // together with others.
        SettleOtherRequests(true);
    }
}

void AdsManager::DropRequests() {
    NetAdapter::isAd = false;
    // Rewards outside the lobby do not depend on request flags, so there is nothing more to clear.
    if (Scene::ActiveName() != SceneName::Lobby) return;
    Shop::instance->isBoxReward = Shop::instance->isCoinReward = false;
    // Passing false clears every remaining request without granting it.
    SettleOtherRequests(false);
}

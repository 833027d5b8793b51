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

void GrantInRace() {
    if (CarController::instance->isWaiting) {
        CarManager::instance->Revive();
    } else {
        GameManager::instance->GetBonus();
    }
}

/// False when neither of the shop's free rewards is pending.
bool GrantShopReward() {
    if (std::exchange(Shop::instance->isBoxReward, false)) {
        Shop::instance->GetFreeBox();
    } else if (std::exchange(Shop::instance->isCoinReward, false)) {
        Shop::instance->GetFreeCoin();
    } else {
        return false;
    }
    return true;
}

void GrantOtherRewards() {
    if (Tasks::curAdQuest != Tasks::NoAdQuest) {
        Tasks::instance->GetAdQuestShown(std::exchange(Tasks::curAdQuest, Tasks::NoAdQuest));
    }
    if (StartBooster::instance->isGetPower) StartBooster::instance->ShownPower();
    if (StartBooster::instance->isGetDefence) StartBooster::instance->ShownDefence();
    if (LootBox::freeOpen != LootBox::NoSlot) LootBox::instance->OpenAdFreeBox(LootBox::freeOpen);
    if (LootBox::additDet) LootBox::instance->GetAdditDetailB();
    if (SnapScrolling::isTryCar) SnapScrolling::instance->TryCarActivated();
    if (SlotDetail::freeId != 0) SlotDetail::GetFreePartB(SlotDetail::freeId);
    if (std::exchange(CarColors::isFreeSkin, false)) CarColors::instance->GetFreeSkin();
    if (std::exchange(Resources::isX2, false)) {
        Resources::instance->GetX2();
        Resources::nowX2 = true;
    }
    if (std::exchange(Upgrade::isMaxUpgrade, false)) Upgrade::instance->FullUpgradeDone();
}

}  // namespace

void AdsManager::OnStart() {
    provider->Subscribe(RewardedVideos::Event::Initialised,
                        [self = Ref(this)] { self->SdkInitializationCompletedEvent(); });
    provider->Initialise(buildSettings.videoAppKey);
    CallAfter(&AdsManager::SdkInitializationCompletedEvent, PatienceTime);
}

void AdsManager::SdkInitializationCompletedEvent() {
    if (std::exchange(isSubscribed, true)) return;
    provider->Subscribe(RewardedVideos::Event::Rewarded, [self = Ref(this)] { self->GetReward(); });
    provider->Load();
}

void AdsManager::ShowRewarded() {
    if (provider->IsAvailable()) {
        provider->Show();
    } else {
        provider->Load();
    }
}

void AdsManager::GetReward() {
    NetAdapter::isAd = false;
    if (Scene::ActiveName() != SceneName::Lobby) {
        GrantInRace();
    } else if (!GrantShopReward()) {
        GrantOtherRewards();
    }
}

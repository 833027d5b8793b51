/*
 * Decides which cars the garage lets the player use, and runs the free trial of a locked one. A
 * car counts as unlocked when its level flag is set, when it is on trial or when the test switch
 * is on, and CheckCars turns that answer into panels, lock signs and the stored car. A trial goes
 * from TryCarActivate through a rewarded video to TryCarActivated, and UseTrial spends it as a
 * race starts. The flags in tryCar mirror the stored trial states, so InitTryCar has to fill them
 * before the locks are judged.
 */
#include <fmt/format.h>

#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Garage/CarComponent.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Rewards/TimerManager.h"

namespace {

/// The level flag that opens each car, which is also the number of the level to be won. Flag 0 is always set.
constexpr std::array<int, CarCount> UnlockFlag{0, 4, 4, 9, 9, 15, 15, 21, 21, 28, 28, 28, 35, 0, 0};

}  // namespace

bool SnapScrolling::IsEarned(int car) const {
    return UnlockFlag[car] == 0 || saveLoadManager->stageLoad.road[UnlockFlag[car]];
}

bool SnapScrolling::IsUnlocked(int car) const { return IsEarned(car) || tryCar[car] || testLockCars; }

// A locked car can be looked at, but only an unlocked one is stored as the player's car. Once a
// car on trial has been earned its trial is closed for good.
void SnapScrolling::CheckCars(int car) {
    const bool isUnlocked = IsUnlocked(car);
    grange->SetActive(!isUnlocked);
    acceptPanel->SetActive(isUnlocked && !acceptPanel->IsActive());
    carComponent[car]->lockCar->SetActive(!isUnlocked);
    if (isUnlocked) {
        Stored::Car.Set(car);
        if (IsEarned(car) && tryCar[car]) Stored::TryCar(car).Set(TrialOver);
    }
    ShowHideCarSets(isUnlocked);
}

void SnapScrolling::ShowHideCarSets(bool active) {
    // The old flag equals `active` only when the state really changes, so the clips don't replay
    // on each call. The new value must be in place before ShowBackPanels, which refuses to show
    // anything while carSetsInactive is set.
    if (std::exchange(carSetsInactive, !active) == active) {
        ShowBackPanels(active);
        carSets[0]->Play(active ? Clips::CarSetPaint2 : Clips::CarSetPaint);
        carSets[1]->Play(active ? Clips::CarSetDet2 : Clips::CarSetDet);
    }
    for (const Ref<Node>& button : mainButs) button->SetActive(active);
    const bool offersTrial = !active && Stored::TryCar(selectedCarID).Get() != TrialOver;
    tryBut->SetActive(offersTrial);
    if (offersTrial) CheckFreeCarTime();
}

void SnapScrolling::ShowBackPanels(bool areShown) {
    // The paint window asks for them a moment after it has closed, when a locked car may have rolled in.
    if (areShown && carSetsInactive) return;
    backPanels[0]->Play(areShown ? Clips::UpgradeLeft2 : Clips::UpgradeLeft);
    backPanels[1]->Play(areShown ? Clips::UpgradeRight2 : Clips::UpgradeRight);
}

void SnapScrolling::GetLockCar() {
    constexpr Colour Locked = Colour::Grey(0.3f);
    saveLoadManager->LoadStage();
    for (int car = 0; car < CarCount; ++car) {
        // A car on trial is lit only while it is the selected one; the rest follow their level
        // flags.
        const bool isLit = testLockCars || (tryCar[car] ? car == selectedCarID : IsEarned(car));
        for (const Ref<Picture>& picture : carComponent[car]->lockCarImg) picture->colour = isLit ? White : Locked;
    }
}

void SnapScrolling::InitTryCar() {
    for (int car = 0; car < CarCount; ++car) tryCar[car] = Stored::TryCar(car).Get() == TrialGranted;
    CheckFreeCarTime();
}

void SnapScrolling::CheckFreeCarTime() {
    timeRemCar = TimerManager::instance->UpdateFreeCarCoolDown();
    ShowCoolDown();
}

void SnapScrolling::OnFrame() {
    // Here, so that it follows a change of language too.
    if (grange->IsActive()) {
        carLockText->text =
            fmt::format("{} {}, {}", carLevelText1.Now(), UnlockFlag[oldSelectedCarId], carLevelText2.Now());
    }
    if (timeRemCar <= 0) return;
    timeRemCar -= Clock::FrameTime();
    ShowCoolDown();
}

void SnapScrolling::ShowCoolDown() {
    const bool isCoolDownCar = timeRemCar > 0;
    rewIcon->SetActive(!isCoolDownCar);
    timerBut->SetActive(isCoolDownCar);
    if (!isCoolDownCar) return;
    // Rounds to hundredths, then drops the fraction: 59.996 becomes 6000 and shows 01:00, while
    // 59.99 shows 00:59. Minutes wrap at 60, so hours are not shown.
    const int64_t seconds = std::llround(double(timeRemCar) * 100) / 100;
    timeRemCarText->text = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void SnapScrolling::TryCarActivate() {
    if (timeRemCar > 0) return;
    isTryCar = true;
    NetAdapter::instance->ShowRewarded();
}

void SnapScrolling::TryCarActivated() {
    // Cleared before the checks, so a refused reward leaves no request behind.
    isTryCar = false;
    // The reward may come late, with another feature's video, when another car is selected.
    if (IsUnlocked(selectedCarID) || Stored::TryCar(selectedCarID).Get() == TrialOver) return;

    // Must precede CheckCars, which would otherwise still find the car locked.
    tryCar[selectedCarID] = true;
    CheckCars(selectedCarID);
    GetLockCar();
    isFreeCar = true;
    timeRemCar = float(carTimer);
    TimerManager::instance->UpdateServerTime();
    Stored::AttemptCar(selectedCarID).Set(1);
    Stored::TryCar(selectedCarID).Set(TrialGranted);
    Store::Save();
}

void SnapScrolling::UseTrial() {
    isRaceStarting = true;
    const IntEntry attempts = Stored::AttemptCar(selectedCarID);
    if (!tryCar[selectedCarID] || attempts.Get() < 1) return;
    // The single attempt drops from 1 to 0 and the stored trial ends, yet tryCar stays set, so the
    // car remains unlocked until the flags are read again.
    if (attempts.Add(-1) == 0) Stored::TryCar(selectedCarID).Set(TrialOver);
}

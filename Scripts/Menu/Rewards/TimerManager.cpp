/*
 * Keeps the clock by which the rewards' waits are measured, and stores when each wait began. The
 * clock starts from the device's UTC time once the device is online, and then advances with
 * unscaled frame time. Since start times are stored rather than remaining seconds, waits go on
 * while the game is closed. InitTimers carries out what the shop and the garage have asked for
 * through their flags.
 */
#include "Scripts/Menu/Rewards/TimerManager.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Services/Device.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Profile/Tasks.h"
#include "Scripts/Menu/Rewards/LootBox.h"
#include "Scripts/Menu/Rewards/Shop.h"

namespace {

constexpr float RetryInterval = 3;
/// A slot's wait counts as over with this many seconds left.
constexpr int NearlyOver = 2;
constexpr const char* NoTime = "--:--:--";

int64_t DeviceTime() { return Device::Current().UtcSeconds(); }

void Stamp(const TimeEntry& entry, int64_t time) {
    entry.Set(time);
    Store::Save();
}

}  // namespace

void TimerManager::OnStart() {
    UpdateServerTime();
    // Repeats until a call finds the time already known and cancels the repetition.
    CallEvery(&TimerManager::UpdateServerTime, RetryInterval, RetryInterval);
}

void TimerManager::OnFrame() {
    if (!HasTime()) return;
    // The sum keeps the fractions of a second, which whole seconds in serverTime would lose on
    // every frame.
    serTime += Clock::UnscaledFrameTime();
    serverTime = int64_t(serTime);
}

void TimerManager::UpdateServerTime() {
    if (HasTime()) {
        Cancel(&TimerManager::UpdateServerTime);
    } else {
        GetMobileTime();
    }
    InitTimers();
}

void TimerManager::GetMobileTime() {
    if (!Device::Current().IsOnline()) return;
    serverTime = DeviceTime();
    serTime = double(serverTime);
}

void TimerManager::InitTimers() {
    // Reading a flag also clears it, so a claim is handled once. Claims come before the resume
    // requests below, which then count from the new stamp.
    if (std::exchange(Shop::isFreeBox, false)) {
        Stamp(Stored::FreeBoxTime, serverTime);
        lootBox->OpenLootBoxA(ChestParams::Of(ChestKind::Ordinary));
    }
    if (std::exchange(Shop::isFreeCoin, false)) Stamp(Stored::FreeCoinTime, serverTime);

    // Without the time a cool-down would look as if it were over, so these requests wait for it.
    if (HasTime() && std::exchange(Shop::isUpdateFreeBox, false)) {
        shop->freeBox.Resume(WaitLeft(shop->freeBox.timer, Stored::FreeBoxTime.Get(), serverTime));
    }
    if (HasTime() && std::exchange(Shop::isUpdateFreeCoin, false)) {
        shop->freeCoin.Resume(WaitLeft(shop->freeCoin.timer, Stored::FreeCoinTime.Get(), serverTime));
    }

    // By the device's clock, because UpdateFreeCarCoolDown measures with it.
    if (std::exchange(SnapScrolling::isFreeCar, false)) Stamp(Stored::FreeCarTime, DeviceTime());
    if (Device::Current().IsOnline()) shop->InitAd();
}

// A length of 3600 stamped at 1000 leaves 3000 at 1600. The result never falls below 0, and a
// stamp later than now gives 0 as well.
int64_t TimerManager::WaitLeft(int64_t length, int64_t stamp, int64_t now) {
    return now < stamp ? 0 : std::max<int64_t>(length - (now - stamp), 0);
}

// Seconds are dropped: 5400 gives 1 hour and 30 minutes.
std::string TimerManager::WaitText(int64_t seconds) const {
    return fmt::format("{}{} {}{}", seconds / 3600, hoursInfo.Now(), seconds % 3600 / 60, minutesInfo.Now());
}

void TimerManager::SetLastReceiveRewardTime(int i) { Stamp(Stored::TimeReward(i), serverTime); }

std::string TimerManager::UpdateCoolDown(int i) {
    if (!HasTime()) return NoTime;
    const int64_t remaining = WaitLeft(questTime, Stored::TimeReward(i).Get(), serverTime);
    // The text returned below still tells of the old wait; the new task shows from the next call.
    if (remaining <= NearlyOver) Tasks::instance->NewTask(i);
    return remaining < 60 ? lessMinute.Now() : WaitText(remaining);
}

void TimerManager::SetLastChangeTask() {
    Stamp(Stored::TimeChange, DeviceTime());
    Log::Line(std::to_string(DeviceTime()));
}

int64_t TimerManager::GetChangeTime() const { return WaitLeft(questTime, Stored::TimeChange.Get(), DeviceTime()); }

void TimerManager::GetBoxCoolDown(int i) {
    // Stamped by the clock that will measure it, once there is one.
    Stamp(Stored::TimeBox(i), HasTime() ? serverTime : DeviceTime());
    UpdateBoxCoolDown(i);
}

std::string TimerManager::UpdateBoxCoolDown(int i) {
    if (!HasTime()) {
        // Until the time is known the whole wait counts as left, so a slot cannot turn Ready here
        // by mistake.
        remainingBoxTime[i] = fullTime[i];
        return NoTime;
    }
    remainingBoxTime[i] = int(WaitLeft(fullTime[i], Stored::TimeBox(i).Get(), serverTime));
    if (remainingBoxTime[i] <= NearlyOver) lootBox->SetSlot(i, BoxSlotState::Ready);
    return WaitText(remainingBoxTime[i]);
}

float TimerManager::UpdateFreeCarCoolDown() const {
    return float(WaitLeft(SnapScrolling::instance->carTimer, Stored::FreeCarTime.Get(), DeviceTime()));
}

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Engine/Core/Phrase.h"
#include "Engine/Scene/Behaviour.h"
#include "Scripts/Menu/Rewards/ChestParams.h"

class LootBox;
class Shop;

/// The lobby's real-time cool-downs. Each one's start is stored, so it runs on while the game is closed.
/// Times are whole seconds since 1970.
class TimerManager : public Manager<TimerManager> {
public:
    /// The wait for an emptied task slot, and between two task changes.
    static constexpr int questTime = 12 * 60 * 60;

    /// 0 until the device has been online in this visit to the lobby.
    int64_t serverTime = 0;
    /// By box slot: the whole wait, and what was left of it at the last look.
    std::array<int, ChestKindCount> fullTime{}, remainingBoxTime{};
    Phrase hoursInfo, minutesInfo, lessMinute;
    Ref<LootBox> lootBox;
    Ref<Shop> shop;

    void OnStart() override;
    void OnFrame() override;

    bool HasTime() const { return serverTime != 0; }
    /// What is left at `now` of a wait of `length` seconds begun at `stamp`. A stamp that lies ahead of `now`, left
    /// by a clock that ran ahead and was put right, holds nothing up: no wait is ever longer than its own length.
    static int64_t WaitLeft(int64_t length, int64_t stamp, int64_t now);
    /// Reads the time if it is not known yet, and serves the claims and refreshes that are pending.
    void UpdateServerTime();

    // Task slots. A slot whose stored stamp is 0 has waited long enough.
    void SetLastReceiveRewardTime(int i);
    /// The slot's wait as a text. When it is over, the slot gets a new task.
    std::string UpdateCoolDown(int i);
    void SetLastChangeTask();
    /// Seconds until a task may be changed again: 0 allows it.
    int64_t GetChangeTime() const;

    // Box slots.
    /// Starts the slot's wait.
    void GetBoxCoolDown(int i);
    /// The slot's wait as a text. When it is over, the box is ready.
    std::string UpdateBoxCoolDown(int i);

    /// Seconds until the next car trial: 0 allows it.
    float UpdateFreeCarCoolDown() const;

private:
    void GetMobileTime();
    void InitTimers();
    std::string WaitText(int64_t seconds) const;

    /// `serverTime` with its fraction.
    double serTime = 0;
};

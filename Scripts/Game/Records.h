#pragma once

#include <array>

#include "Scripts/Game/Campaign.h"

/// The array-shaped progress. Each record is stored as one JSON object with these members, in this order.
namespace Record {

/// By car id.
struct SaveData {
    std::array<int, CarCount> upSpeed{};
    std::array<float, CarCount> upSusp{}, upTire{}, upBoost{};
    std::array<int, CarCount> upTank{}, upRecovery{}, upDefence{}, upWeapon{};
};

struct SaveStage {
    /// Flag k: level k is open. Flag 35: every level is won.
    std::array<bool, 37> road{true};
};

struct SaveAchievs {
    std::array<int, 50> achKey{}, achVal{};
};

struct SaveTasks {
    static constexpr int EmptySlot = 99;

    std::array<int, 3> taskKey{EmptySlot, EmptySlot, EmptySlot};
};

struct SaveColor {
    std::array<bool, 300> colorKey{};
};

struct SaveDetails {
    std::array<bool, 360> mods{};
    std::array<int, 360> bilds{};
};

struct SaveModProgress {
    std::array<int, 300> lvl{}, prog{};
};

using LoadData = SaveData;
using LoadStage = SaveStage;
using LoadAchievs = SaveAchievs;
using LoadTasks = SaveTasks;
using LoadColor = SaveColor;
using LoadDetails = SaveDetails;
using LoadModProgress = SaveModProgress;

// `Write` stores a record and saves. `Read` leaves its argument alone and returns false when none is stored.
template <class T>
void Write(const T& record);
template <class T>
bool Read(T& record);

}  // namespace Record

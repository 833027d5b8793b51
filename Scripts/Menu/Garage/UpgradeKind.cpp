/*
 * Converts between upgrade levels and the numbers kept in the record, and prices each rise. One
 * table row per kind holds the record field, the step per level, the level range and the costs,
 * and every function here reads its rules from that row.
 */
#include "Scripts/Menu/Garage/UpgradeKind.h"

#include <cmath>
#include <variant>

namespace {

struct Rules {
    // Some fields hold whole numbers and others fractions, so the member pointer is a variant that
    // Level and SetLevel visit.
    std::variant<std::array<int, CarCount> Record::LoadData::*, std::array<float, CarCount> Record::LoadData::*> values;
    float step;
    int firstLevel, topLevel;
    /// At the first car, by the level that is left.
    std::array<int, 8> costs;
};

// Rows are found by the enum's number, so their order must match UpgradeKind.
constexpr std::array<Rules, UpgradeKindCount> Kinds{{
    {&Record::LoadData::upSpeed, 100, 0, 7, {28, 65, 175, 268, 320, 395, 490}},
    {&Record::LoadData::upSusp, 1, 0, 3, {48, 132, 245}},
    {&Record::LoadData::upTire, 0.2f, 1, 3, {46, 118, 265}},
    {&Record::LoadData::upBoost, 0.05f, 0, 6, {42, 120, 225, 328, 406, 460}},
    {&Record::LoadData::upTank, 1, 0, 8, {62, 120, 195, 288, 385, 460, 542, 610}},
    {&Record::LoadData::upRecovery, 1, 0, 3, {86, 234, 490}},
    {&Record::LoadData::upDefence, 1, 0, 2, {175, 354}},
    {&Record::LoadData::upWeapon, 3, 0, 7, {35, 74, 135, 264, 325, 480, 530}},
}};

constexpr float MarkUpPerCar = 0.1f;

}  // namespace

int Upgrades::TopLevel(UpgradeKind kind) { return Kinds[int(kind)].topLevel; }

int Upgrades::Level(const Record::LoadData& data, int car, UpgradeKind kind) {
    const Rules& rules = Kinds[int(kind)];
    const float value = std::visit([&](auto values) { return float((data.*values)[car]); }, rules.values);
    const float mostSteps = float(rules.topLevel - rules.firstLevel);
    // Rounding absorbs float error and the clamp keeps odd values in range. For wheels, 0.4 / 0.2
    // gives 2 steps, and from level 1 that is level 3.
    return rules.firstLevel + int(std::clamp(std::round(value / rules.step), 0.f, mostSteps));
}

void Upgrades::SetLevel(Record::LoadData& data, int car, UpgradeKind kind, int level) {
    const Rules& rules = Kinds[int(kind)];
    // The inverse of Level: weapons at level 4 are stored as 12.
    const float value = rules.step * float(level - rules.firstLevel);
    std::visit([&]<class T>(std::array<T, CarCount> Record::LoadData::*values) { (data.*values)[car] = T(value); },
               rules.values);
}

std::optional<int> Upgrades::Price(int car, UpgradeKind kind, int level) {
    const Rules& rules = Kinds[int(kind)];
    // Also keeps the index inside the costs. Car 3 with its engine at level 1 pays 1.3 * 132 =
    // 171.6, cut to 171.
    if (level >= rules.topLevel) return {};
    // In single precision on purpose: doubles cut a few prices to another coin.
    return int((1 + MarkUpPerCar * float(car)) * float(rules.costs[level]));
}

bool Upgrades::IsFullyUpgraded(const Record::LoadData& data, int car) {
    for (int kind = 0; kind < UpgradeKindCount; ++kind) {
        if (Level(data, car, UpgradeKind(kind)) < Kinds[kind].topLevel) return false;
    }
    return true;
}

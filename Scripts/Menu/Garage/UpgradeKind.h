#pragma once

#include <optional>

#include "Scripts/Game/Records.h"

enum class UpgradeKind { Transmission, Engine, Wheels, Nitro, Armor, Rockets, Taran, Weapons };
inline constexpr int UpgradeKindCount = 8;

/// The levels and prices of the upgrades, and the values that stand for them in the record.
namespace Upgrades {

int TopLevel(UpgradeKind kind);
/// The wheels start at level 1, all others at 0.
int Level(const Record::LoadData& data, int car, UpgradeKind kind);
void SetLevel(Record::LoadData& data, int car, UpgradeKind kind, int level);
/// Of the rise from `level`; none at the top.
std::optional<int> Price(int car, UpgradeKind kind, int level);
bool IsFullyUpgraded(const Record::LoadData& data, int car);

}  // namespace Upgrades

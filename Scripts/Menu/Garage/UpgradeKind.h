#pragma once

enum class UpgradeKind { Transmission, Engine, Wheels, Nitro, Armor, Rockets, Taran, Weapons };
inline constexpr int UpgradeKindCount = 8;

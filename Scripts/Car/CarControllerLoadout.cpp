/*
 * Builds the car's figures for one race from the stored choices, upgrades, parts and boosters.
 * Most steps add to or multiply what the fields already hold, so each must run once per race.
 * GetBalance sets health and damage by map, stage and level. GetDetails then fills the part
 * factors, which GetUpgrade reads.
 */
#include "Engine/Graphics/Picture.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/Weapon.h"
#include "Scripts/DynamicObj/Ragdoll.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/StageControl.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Garage/CarColors.h"
#include "Scripts/Menu/Garage/ModDetails.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Garage/StartBooster.h"

namespace {

/// A car that is too early for a map is slower there, and takes more damage.
struct WeakCarRule {
    // Car numbers below this one are too early for the map; 0 exempts every car.
    int belowCar;
    float damageFactor;
};
// Ordered by map, counted from 1. On map 3, cars 0 to 2 are slowed and take five times the damage.
constexpr std::array<WeakCarRule, Campaign::MapCount> WeakCars{{{0, 1}, {1, 5}, {3, 5}, {5, 4}, {7, 5}, {9, 5}}};
constexpr float WeakCarSlowdown = 350;

/// The first two levels go easy on the player.
struct HeadStart {
    float health, rivalDamageFactor;
};
// Indexed by curLevel: level 0 adds 600 health and triples the damage dealt to rivals, and from
// level 2 on nothing is added.
constexpr std::array<HeadStart, 2> HeadStarts{{{600, 3}, {350, 2}}};

constexpr float BoosterHealth = 250;
constexpr int BoosterDefence = 4, BoosterRockets = 3;

}  // namespace

void CarController::GetBalance() {
    isCliff = false;
    if (StartBooster::isDef) maxHealth += BoosterHealth;
    // Added before the map's factor multiplies it. From a base of 1, stage 4 makes 1.4, and a
    // factor of 5 then makes 7.
    damage += float(Stored::CurrentStage.Get()) * 0.1f;

    const WeakCarRule& rule = WeakCars[size_t(Stored::CurrentMap.Get() - 1)];
    if (SnapScrolling::selectedCarID < rule.belowCar) {
        // Forward is negative, so adding slows the car: -1500 becomes -1150.
        maxSpeed += WeakCarSlowdown;
        damage *= rule.damageFactor;
    }
    if (const auto level = size_t(GameManager::instance->curLevel); level < HeadStarts.size()) {
        maxHealth += HeadStarts[level].health;
        rivalDamage *= HeadStarts[level].rivalDamageFactor;
    }
    // Comes after the last rise of maxHealth, so that the car starts with a full bar.
    curHealth = maxHealth;
}

void CarController::GetColor() {
    const auto colour = size_t(CarColors::AppliedColor(SnapScrolling::selectedCarID));
    // The bounds are checked: a colour number without a sprite throws.
    carColor->sprite = colors.at(colour);
    if (specWheel) specWheel->sprite = specWheels.at(colour);
}

void CarController::GetDetails() {
    saveLoadManager->LoadDetails();
    const bool areSetsWide = saveLoadManager->stageLoad.road[ModDetails::WideSetsFlag];
    ModDetails::stepEquip = areSetsWide ? ModDetails::MostPositions : ModDetails::FewPositions;

    const std::span<int> set = modDetails->Set(SnapScrolling::selectedCarID, Stored::CurSet.Get());
    for (int position = 0; position < int(set.size()); ++position) {
        // The set stores types from 1, and 0, an empty position, becomes -1 and is skipped.
        const int type = set[size_t(position)] - 1;
        // Of two parts of the same type, the one in the earlier position counts.
        if (type < 0 || type >= PartType::Count || IsFitted(type)) continue;
        // A stored 0 gives 1.1 and a stored 2 gives 1.3, so a fitted part differs from the 1 that
        // IsFitted tests for.
        details[size_t(type)] = 1 + 0.1f * float(Stored::Bild(position).Get() + 1);
        mods->Child(type)->SetActive(true);
    }
}

void CarController::GetRockets() {
    if (StartBooster::isPower) maxRocket += BoosterRockets;
    countRocket = maxRocket;
    ShowRockets();
}

void CarController::GetUpgrade() {
    const Record::LoadData& data = saveLoadManager->dataLoad;
    const auto car = size_t(Stored::Car.Get());
    const float speedPart = details[PartType::TopSpeed];

    accel += data.upSusp[car] * 0.15f;
    // The part strengthens the upgrade, not the base speed. For an upgrade of 100, no part gives
    // -96, and a part of 1.5 gives -0.8 * 100 * 1.45 = -116.
    maxSpeed += float(data.upSpeed[car]) * -0.8f * (speedPart * speedPart / 5 + 1);
    defPlus += data.upTank[car] + (StartBooster::isDef ? BoosterDefence : 0);
    // Each step lowers the burn by 20 a second, so the same store lasts longer.
    boostCons += data.upBoost[car] * -20;
    maxRocket += data.upRecovery[car] + (StartBooster::isPower ? BoosterRockets : 0);
    Weapon::SetAmmunition(data.upWeapon[car]);
    Ragdoll::colTime = 0.7f - 0.22f * float(data.upDefence[car]);
    // Needs accel with its upgrade already in: two steps make 0.6 + 0.3 = 0.9, and 0.85 is passed
    // on.
    StageControl::instance->GetRoad(accel - 0.05f);
}

/*
 * Plays the whole campaign through the game's own controls and reports how it went. Each round of
 * RunCampaign starts in the lobby, where it answers prompts, opens boxes, picks a car and spends,
 * then drives one race and reads from the stored progress which level comes next. Decisions rest
 * on stored values and actions go through Driver taps, so every step needs the lobby state that
 * the step before it left behind. A control that does not come in reach ends the run with a
 * CommandError.
 */
#include "Tools/Playtest/CampaignRun.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Garage/UpgradeKind.h"
#include "Scripts/Menu/Rewards/LootBox.h"
#include "Tools/Playtest/Expected.h"
#include "Tools/Playtest/RaceRun.h"
#include "Tools/Playtest/Sight.h"

namespace {

/// A level that has been lost so often will not be won.
constexpr int MostAttempts = 20;

/// What the player thinks an upgrade is worth; the best value for its price is bought first.
constexpr std::pair<UpgradeKind, float> Wishes[] = {
    {UpgradeKind::Transmission, 4}, {UpgradeKind::Armor, 3},      {UpgradeKind::Engine, 2},    {UpgradeKind::Nitro, 2},
    {UpgradeKind::Taran, 1.5f},     {UpgradeKind::Weapons, 0.7f}, {UpgradeKind::Rockets, 0.5f}};

// The index of the first false entry, less one: true, true, false gives 1. With no false entry it
// is the size less one, since `find` then returns the end.
int FirstLevelNotWon() {
    Record::LoadStage stage;
    Record::Read(stage);
    return int(std::ranges::find(stage.road, false) - stage.road.begin()) - 1;
}

// Does not check that the purchase went through; SpendCoins does that by comparing the coins
// before and after.
void BuyUpgrade(Driver& driver, UpgradeKind kind) {
    driver.AwaitAndTap(fmt::format("Upgrade::OpenUpgradeWin({})", int(kind)));
    driver.AwaitAndTap("Upgrade::CloseAplyUpgrade");
    driver.Wait(1);
}

void AnswerPrompts(Driver& driver) {
    if (!driver.WaitUntil([] { return SceneKind() == "lobby"; }, 30)) throw CommandError("the lobby did not open");
    driver.Wait(3);
    if (IsReachable("Menu::OpenOrder(false)")) driver.Tap("Menu::OpenOrder(false)");
    if (Stored::TankUpgrade.Get() == 1) BuyUpgrade(driver, UpgradeKind::Weapons);
}

// The window is opened and closed anew for each ready box, so every pass starts from the plain
// lobby.
void OpenReadyBoxes(Driver& driver) {
    for (int slot = 0; slot < LootBox::SlotCount; ++slot) {
        if (Stored::Loot(slot).Get() != int(BoxSlotState::Ready)) continue;
        driver.AwaitAndTap("LootBox::ShowBDW(true)");
        driver.AwaitAndTap(fmt::format("LootBox::OpenLootBox({})", slot));
        driver.AwaitAndTap("LootBox::LootDone");
        driver.AwaitAndTap("LootBox::ShowBDW(false)");
    }
}

// Each swipe moves towards the wanted number, and the second's wait lets the selection change
// before it is read again.
void ChooseCar(Driver& driver, int car) {
    while (SnapScrolling::selectedCarID != car) {
        driver.AwaitAndTap(SnapScrolling::selectedCarID < car ? "SnapScrolling::SwipeLeft"
                                                              : "SnapScrolling::SwipeRight");
        driver.Wait(1);
    }
}

// Trades once at most, with 100 gems or more and no more than 2000 coins: 2000 coins still trade,
// 2001 do not.
void TradeGems(Driver& driver) {
    constexpr int CheapestTrade = 100, EnoughCoins = 2000;
    if (Stored::Gems.Get() < CheapestTrade || Stored::Money.Get() > EnoughCoins) return;
    driver.AwaitAndTap("Menu::OpenShop(true)");
    driver.Wait(1.5f);
    for (const char* control : {"Shop::OpenBuyCoins", "Shop::BuyCoins", "Shop::CloseShopMenu"}) {
        driver.AwaitAndTap(control);
    }
}

// Buys one upgrade a pass and reads the record again, because a purchase changes the level that
// sets the next price. A worth of 4 at 400 coins is 0.01 a coin and loses to a worth of 2 at 100,
// which is 0.02. On a tie the earlier entry of Wishes stays. An upgrade with no price is skipped.
void SpendCoins(Driver& driver, int car) {
    for (;;) {
        Record::LoadData data;
        Record::Read(data);
        std::optional<UpgradeKind> best;
        float bestValue = 0;
        for (const auto& [kind, worth] : Wishes) {
            const auto price = Upgrades::Price(car, kind, Upgrades::Level(data, car, kind));
            if (!price || *price > Stored::Money.Get() || worth / float(*price) <= bestValue) continue;
            best = kind;
            bestValue = worth / float(*price);
        }
        if (!best) return;
        const int before = Stored::Money.Get();
        BuyUpgrade(driver, *best);
        // Without this check a purchase that failed would be chosen again on every pass, and the
        // loop would not end.
        if (Stored::Money.Get() >= before) throw CommandError("an upgrade could not be bought");
    }
}

}  // namespace

nlohmann::ordered_json RunCampaign(Driver& driver) {
    std::array<int, Campaign::LevelCount> attempts{};
    int races = 0;
    driver.Launch();
    driver.AwaitAndTap("LoadScene::AcceptBut");
    // `level` is compared first, as it may equal LevelCount after the last win and would then
    // index past `attempts`.
    for (int level = 0; level < Campaign::LevelCount && attempts[level] < MostAttempts;) {
        AnswerPrompts(driver);
        // One car for each map, so that what is bought for it lasts.
        const int car = ExpectedByLevel[Campaign::FirstLevel(Campaign::MapOf(level) + 1) - 1].car;
        OpenReadyBoxes(driver);
        // The control that buys an upgrade names its kind but no car, so the car must be selected
        // before SpendCoins runs.
        ChooseCar(driver, car);
        TradeGems(driver);
        SpendCoins(driver, car);
        StartRace(driver, level);
        const RaceReport report = DriveRace(driver, {.level = level});
        ++races;
        // The attempt is counted inside this call, so the limit in the loop's condition depends on
        // the line staying.
        Log::Line(fmt::format("level {}, attempt {}: {} in {:.1f} s", level, ++attempts[level], report.result,
                              report.seconds));
        if (report.result == "stuck") break;
        // A lost race leaves the stored progress as it was, so the same level comes round again.
        // After the last level there is no way back to the garage to tap, and the loop ends.
        level = FirstLevelNotWon();
        if (level < Campaign::LevelCount) driver.AwaitAndTap("LoadScene::GarageLoad(END_RACE)");
    }
    // Also reached after giving up, in which case the wait runs out and `finished` is false.
    const bool hasFinished = driver.WaitUntil([] { return Stored::GameDone.Get() == Stored::Yes; }, 30);
    return {{"finished", hasFinished}, {"races", races}, {"attempts", attempts}};
}

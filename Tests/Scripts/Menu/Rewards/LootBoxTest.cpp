#include "Scripts/Menu/Rewards/LootBox.h"

#include <numeric>

#include "Engine/Scene/Scene.h"
#include "Scripts/Menu/Garage/CarColors.h"
#include "Scripts/Menu/Garage/ModDetails.h"
#include "Scripts/Menu/Garage/SlotDetail.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Menu/Rewards/LootSlot.h"
#include "Scripts/Menu/Rewards/TimerManager.h"
#include "Tests/Scripts/Menu/Rewards/RewardsTest.h"
#include "Tools/Playtest/RaceRun.h"

namespace {

using LootBoxTest = RewardsTest;

constexpr int Waiting = int(BoxSlotState::Waiting), Ready = int(BoxSlotState::Ready);

int Sum(const auto& values) { return std::accumulate(values.begin(), values.end(), 0); }

int SlotThatWaits() {
    const auto& states = LootBox::instance->lootsCount;
    return int(std::ranges::find(states, BoxSlotState::Waiting) - states.begin());
}

/// What a chest has given, or what its cards say that it has.
struct Haul {
    int colours = 0, parts = 0, cards = 0;

    bool operator==(const Haul&) const = default;
};

Haul Owned() { return {Sum(CarColors::colorsCar), Sum(ModDetails::instance->mods), Sum(ModDetails::instance->progs)}; }

void Count(const LootSlot& card, Haul& haul) {
    if (!card.node->IsActive()) return;
    haul.colours += !card.carName->Shown().empty();
    haul.parts += card.newLoot->IsActive();
    if (!card.quantity->Shown().empty()) haul.cards += std::stoi(card.quantity->Shown().substr(2));
}

TEST_F(LootBoxTest, AWonRaceGivesABoxThatRipensWhileTheGameIsClosed) {
    EnterRace(game, {});
    ASSERT_EQ(DriveRace(game, {}).result, "victory");
    const int gems = Resources::gem;
    game.Await("LoadScene::GarageLoad");
    game.Tap("LoadScene::GarageLoad");
    ASSERT_TRUE(game.WaitUntil([] { return Sees("NEW CHEST!"); }, 10));
    EXPECT_GE(Resources::gem, gems + 20);
    const int slot = SlotThatWaits(), wait = TimerManager::instance->fullTime.at(slot);

    Relaunch();
    EXPECT_EQ(Stored::Loot(slot).Get(), Waiting);
    EXPECT_EQ(Stored::NotifyChest.Get(), 1);
    game.device.utcSeconds += wait;
    Relaunch();
    EXPECT_EQ(Stored::Loot(slot).Get(), Ready);

    TapAndWait("LootBox::ShowBDW(true)");
    EXPECT_EQ(Stored::NotifyChest.Get(), 0);
    TapAndWait("LootBox::OpenLootBox(" + std::to_string(slot) + ")");
    TapAndWait("LootBox::LootDone");
    EXPECT_EQ(Stored::Loot(slot).Get(), 0);
}

TEST_F(LootBoxTest, AWinKilledOnItsResultStillGivesItsBoxAndBonusOnce) {
    EnterRace(game, {});
    ASSERT_EQ(DriveRace(game, {}).result, "victory");
    game.Await("LoadScene::GarageLoad");
    const int gems = Resources::gem, coins = Resources::money;
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        EXPECT_EQ(Resources::gem, gems + 20);
        EXPECT_EQ(Resources::money, coins + 50);
        EXPECT_EQ(std::ranges::count(LootBox::instance->lootsCount, BoxSlotState::Waiting), 1);
    }
}

TEST_F(LootBoxTest, TheBoxWindowClearsTheBadgeForGood) {
    StartInLobby(0, [] { Stored::NotifyChest.Set(1); });
    EXPECT_TRUE(Menu::instance->notify[Menu::ChestBadge]->IsActive());
    TapAndWait("LootBox::ShowBDW(true)");
    Relaunch();
    EXPECT_EQ(Stored::NotifyChest.Get(), 0);
    EXPECT_FALSE(Menu::instance->notify[Menu::ChestBadge]->IsActive());
}

TEST_F(LootBoxTest, FullSlotsStillPayTheBonus) {
    StartInLobby(0, [] {
        for (int slot = 0; slot < LootBox::SlotCount; ++slot) Stored::Loot(slot).Set(Ready);
    });
    LootBox::instance->GetLootBox();
    EXPECT_EQ(Resources::gem, 20);
    EXPECT_EQ(Resources::money, 50);
    EXPECT_THAT(LootBox::instance->lootsCount, testing::Each(BoxSlotState::Ready));
    EXPECT_EQ(Stored::NotifyChest.Get(), 0);
}

TEST_F(LootBoxTest, ABoxWonOfflineLeavesTheTimeUnknownAndWaitsForIt) {
    game.device.isOnline = false;
    StartInLobby();
    LootBox::instance->GetLootBox();
    EXPECT_FALSE(TimerManager::instance->HasTime());
    const int slot = SlotThatWaits();

    game.device.utcSeconds += 24 * 60 * 60;
    TapAndWait("LootBox::ShowBDW(true)", 4);
    EXPECT_TRUE(Sees("--:--:--"));
    EXPECT_EQ(Stored::Loot(slot).Get(), Waiting);
    game.device.isOnline = true;
    game.Wait(4.1f);
    EXPECT_EQ(Stored::Loot(slot).Get(), Ready);
}

TEST_F(LootBoxTest, WaitsAreMeasuredAlsoFromTheFutureAndBeyond2038) {
    game.device.utcSeconds = 5'000'000'000;
    StartInLobby();
    TimerManager& timers = *TimerManager::instance;
    const int full = timers.fullTime[3];
    for (const auto& [elapsed, left] :
         {std::pair{100, full - 100}, {0, full}, {-100, 0}, {-full - 1, 0}, {2 * full, 0}}) {
        Stored::TimeBox(3).Set(timers.serverTime - elapsed);
        timers.UpdateBoxCoolDown(3);
        EXPECT_EQ(timers.remainingBoxTime[3], left) << elapsed;
    }
    Stored::TimeBox(3).Set(timers.serverTime - full + 3725);
    EXPECT_EQ(timers.UpdateBoxCoolDown(3), "1h 2m");
}

TEST_F(LootBoxTest, AChestsCoinsArePaidOnceHoweverItsWindowEnds) {
    StartInLobby(0, [] { Stored::Loot(3).Set(Ready); });
    TapAndWait("LootBox::ShowBDW(true)");
    TapAndWait("LootBox::OpenLootBox(3)", 0.1f);
    int coins = Stored::LootCoin.Get();
    EXPECT_THAT(coins, testing::AllOf(testing::Ge(800), testing::Lt(1200)));
    EXPECT_EQ(Resources::money, 0);
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        EXPECT_EQ(Resources::money, coins);
        EXPECT_EQ(Stored::Loot(3).Get(), 0);
    }

    for (int chest = 0; chest < 2; ++chest) {
        LootBox::instance->OpenLootBoxA(ChestParams::Of(ChestKind::Ordinary));
        coins += Stored::LootCoin.Get();
    }
    game.Await("LootBox::LootDone");
    Watch("LootBox::GetAdditDetail");
    EXPECT_FALSE(IsReachable("LootBox::GetAdditDetail"));
    TapAndWait("LootBox::LootDone");
    EXPECT_EQ(Resources::money, coins);
}

TEST_F(LootBoxTest, AnExtraPartGrantedInALaterLobbyStillComesFromItsChest) {
    StartInLobby();
    LootBox::instance->OpenLootBoxA(ChestParams::Of(ChestKind::Legendary));
    game.device.hasVideos = false;
    TapAndWait("LootBox::GetAdditDetail");
    TapAndWait("LootBox::LootDone");
    Scene::Load(SceneIndex::Lobby);
    game.Wait(3);

    // With every part owned it has to be cards, and no ordinary chest gives more than twelve.
    ModDetails::instance->mods.fill(true);
    game.device.hasVideos = true;
    const int coins = Resources::money;
    Watch("Resources::ShowX2Reward");
    EXPECT_FALSE(LootBox::additDet);
    int mostCards = Owned().cards;
    for (int roll = 0; roll < 20; ++roll) {
        ModDetails::instance->progs = {};
        ModDetails::instance->BeginChest(ChestKind::Ordinary, false);
        LootBox::instance->GetAdditDetailB();
        mostCards = std::max(mostCards, Owned().cards);
    }
    EXPECT_GT(mostCards, 12);
    EXPECT_EQ(Resources::money, coins);
}

TEST_F(LootBoxTest, TenThousandChestsShowWhatTheyGiveAndTakeNothingAway) {
    StartInLobby();
    LootBox& box = *LootBox::instance;
    ModDetails& parts = *ModDetails::instance;
    for (int chest = 0; chest < 10'000; ++chest) {
        // Garages from bare to full, with parts at every level.
        if (chest % 200 == 0) {
            const int garage = chest / 200;
            SnapScrolling::selectedCarID = garage % CarCount;
            CarColors::colorsCar = {};
            for (int index = 0; index < CarCount * PartCount; ++index) {
                parts.mods[index] = (index + garage) % 5 < garage % 6;
                parts.levels[index] = parts.mods[index] ? (index + garage) % (SlotDetail::TopLevel + 1) : 0;
                parts.progs[index] = 0;
            }
            game.Frame();
        }
        const auto levels = parts.levels, cards = parts.progs;
        Haul shown = Owned();
        box.OpenLootBoxA(ChestParams::Of(ChestKind(chest % ChestKindCount)));
        for (const auto& card : box.lootSlots) Count(*card, shown);
        if (chest % 3 == 0) {
            const int coins = Stored::LootCoin.Get();
            box.GetAdditDetailB();
            Count(*box.additLoot[1]->GetBelow<LootSlot>(), shown);
            ASSERT_EQ(Stored::LootCoin.Get(), coins);
        }
        ASSERT_TRUE(shown == Owned()) << "chest " << chest;
        ASSERT_EQ(parts.levels, levels);
        ASSERT_TRUE(std::ranges::equal(parts.progs, cards, std::greater_equal())) << "chest " << chest;
    }
}

}  // namespace

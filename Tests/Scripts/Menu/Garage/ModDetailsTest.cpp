/*
 * Covers the workshop: fitting parts into a car's sets, levelling them, handing the chosen set to
 * the race, and rolling parts and cards from chests. Tests fill the two records in the fixture
 * with Own, and Start then writes them before the lobby launches. Later checks read the live
 * ModDetails, the stored records or the visible texts, often after a relaunch.
 */
#include "Scripts/Menu/Garage/ModDetails.h"

#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Menu/Garage/CarComponent.h"
#include "Scripts/Menu/Garage/SlotDetail.h"
#include "Scripts/Menu/Menu.h"
#include "Tests/Scripts/Menu/Garage/GarageTest.h"

namespace {

using testing::ElementsAre;
using enum PartDrop::Kind;

constexpr const char *Open = "Menu::OpenDetails(true)", *Close = "Menu::OpenDetails(false)";

class ModDetailsTest : public GarageTest {
protected:
    // The index counts from 0 across all cars, while sets hold ids counted from 1 with 0 for an
    // empty place. Call this before Start, which writes the records; later changes here do not
    // reach the game.
    void Own(int index, int level = 0, int cards = 0) {
        parts.mods[index] = true;
        progress.lvl[index] = level;
        progress.prog[index] = cards;
    }
    void Start(int level = 0, int car = 0) {
        StartInLobby(level, [&] {
            Record::Write(parts);
            Record::Write(progress);
            Stored::Money.Set(5000);
            Stored::Car.Set(car);
        });
    }
    static std::vector<int> SetOf(int car, int set) {
        const std::span<int> ids = ModDetails::instance->Set(car, set);
        return {ids.begin(), ids.end()};
    }
    /// With so low a bonus, an owned part gets the fewest cards that it may.
    static PartDrop Roll(int type, int bonus = -20) { return ModDetails::instance->GetNewDetails(0, 0, bonus, type); }

    Record::SaveDetails parts;
    Record::SaveModProgress progress;
};

TEST_F(ModDetailsTest, PartsAreFittedUntilTheSetIsFullAndRemovalClosesTheGap) {
    for (const int id : {4, 6, 9, 10}) Own(id - 1);
    Start();
    Tap(Open);
    // Four parts are owned but a set holds three at this level, so the last tap fits nothing and
    // id 10 is left over.
    for (int tap = 0; tap < 4; ++tap) Tap("SlotDetail::Equip");
    EXPECT_THAT(SetOf(0, 0), ElementsAre(4, 6, 9));
    // Taking out 4 moves 6 and 9 forward; taking out 9 then leaves 6, 0, 0.
    Tap("ModDetails::UnEquipBild(0)");
    Tap("SlotDetail::UnEquip#2");
    Tap("ModDetails::RightSet");
    Tap("SlotDetail::Equip#4");
    Tap(Close);

    Relaunch();
    EXPECT_THAT(SetOf(0, 0), ElementsAre(6, 0, 0));
    EXPECT_THAT(SetOf(0, 1), ElementsAre(10, 0, 0));
    const auto& shown = SnapScrolling::instance->carComponent[0]->details;
    // Only the set chosen last is shown on the car: its id 10 is type 9, and the 6 of the other
    // set stays hidden.
    for (int type = 0; type < PartCount; ++type) EXPECT_EQ(shown[type]->IsActive(), type == 9);
}

TEST_F(ModDetailsTest, ASetWithGapsOrNonsenseIsHandled) {
    for (const int id : {2, 5, 7}) Own(id - 1);
    // The set starts with an empty place and holds 77, which is none of the three owned ids. At
    // level 15 it is read five places wide.
    parts.bilds = {0, 2, 77, 5};
    Start(15);
    Tap(Open);
    Tap("ModDetails::UnEquipBild(1)");
    Tap("SlotDetail::Equip#2");
    EXPECT_THAT(SetOf(0, 0), ElementsAre(7, 2, 0, 0, 0));
}

TEST_F(ModDetailsTest, ALevelCostsCoinsAndCards) {
    // Level 2 to 3 takes 17 of the 25 cards and leaves 8, with 24 needed next. Level 8 to 9 takes
    // all 70 and reaches the top.
    Own(0, 2, 25);
    Own(1, 8, 70);
    Start();
    Tap(Open);
    Tap("SlotDetail::UpDetail");
    EXPECT_TRUE(Shows("8/24"));
    EXPECT_EQ(Stored::Achiev(16).Get(), 4);
    Tap("SlotDetail::UpDetail#2");
    EXPECT_TRUE(Shows("Max level"));
    Tap("SlotDetail::UpDetail");
    EXPECT_TRUE(Shows("Not enough cards"));

    // The notice is still running, and the second tap finds the cards gone.
    game.Tap(Close);
    Tap(Close);
    Relaunch();
    const auto stored = StoredRecord<Record::SaveModProgress>();
    EXPECT_THAT((std::array{stored.lvl[0], stored.prog[0], stored.lvl[1], stored.prog[1]}), ElementsAre(3, 8, 9, 0));
    // Only the two levels gained were paid for; the tap refused for lack of cards cost no coins.
    EXPECT_EQ(Resources::money, 5000 - 110 - 560);
}

TEST_F(ModDetailsTest, EveryCarKeepsItsSetsWhenTheyWiden) {
    // 180 entries are 15 cars with 4 sets of 3 places. The repeating ids 1 to 7 make a shifted set
    // show up.
    for (int entry = 0; entry < 180; ++entry) parts.bilds[entry] = 1 + entry % 7;
    Start(14);
    const auto records = ModDetails::instance->saveLoadManager;
    // Stages are saved from the highest down, and then again with one more. Widening the sets a
    // second time would move entries that have already moved.
    for (int pass = 0; pass < 2; ++pass) {
        for (int flag = 15 + pass; flag > 0; --flag) records->SaveStage(flag, true);
    }
    game.Frame();
    Relaunch();
    for (int set = 0; set < 60; ++set) {
        // The fixture's copy keeps the old layout of three a set, so set 5, for example, starts at
        // entry 15 and belongs to car 1.
        const int* old = &parts.bilds[3 * set];
        EXPECT_THAT(SetOf(set / 4, set % 4), ElementsAre(old[0], old[1], old[2], 0, 0));
    }
}

TEST_F(ModDetailsTest, TheRaceGetsTheSelectedCarsSetAndLevels) {
    Own(142, 6);
    // Set 2 of car 14 starts at entry 3 * 58 = 174. Id 3 there is the part owned at index 142, ten
    // parts to a car.
    parts.bilds[3 * (14 * 4 + 2)] = 3;
    Given([] { Stored::CarSet(14).Set(2); });
    Start(0, 13);
    // Opening the workshop on car 13 loads that car's set first, so the race must not get a
    // leftover of it.
    Tap(Open);
    Tap(Close);
    Tap(NextCar);
    game.Tap("Menu::LoadGame");
    EXPECT_EQ(Stored::CurSet.Get(), 2);
    // The race receives the part's level, 6, and not its id, 3.
    EXPECT_EQ(Stored::Bild(0).Get(), 6);
}

TEST_F(ModDetailsTest, TheFreePartGivesTheLobbyBackAndSparesOtherProgress) {
    Own(50, 4, 12);
    Start(0, 13);
    Tap(Open);
    Watch("SlotDetail::GetFreePart(6)");
    // Part 6 of car 13 lies at index 136.
    EXPECT_TRUE(StoredRecord<Record::SaveDetails>().mods[136]);
    EXPECT_TRUE(IsReachable("Menu::LoadGame"));

    SlotDetail::GetFreePartB(5);
    // The grant saves progress as well, and must not wipe the level of a part on another car.
    EXPECT_EQ(StoredRecord<Record::SaveModProgress>().lvl[50], 4);
    Tap(Open);
    EXPECT_TRUE(IsReachable("SlotDetail::Equip#2"));

    SlotDetail::GetFreePartB(4);
    EXPECT_FALSE(Menu::instance->detailsWin->IsActive());
}

TEST_F(ModDetailsTest, TheLastRollTopsAChestUp) {
    for (int type = 0; type < 4; ++type) Own(type);
    Start();
    struct Case {
        ChestKind kind;
        bool hasColour;
        std::vector<int> cards;
    };
    // A chest has a least total, and its last roll makes up what is missing: 3 + 3 + 9 = 15 for
    // Epic, 9 + 14 = 23 for Legendary. In a Rarity chest a colour takes the place of one roll,
    // leaving two with 3 + 5 = 8.
    for (const Case& chest : {Case{ChestKind::Ordinary, true, {3, 3, 3, 3}},
                              {ChestKind::Rarity, false, {3, 3, 3}},
                              {ChestKind::Rarity, true, {3, 5}},
                              {ChestKind::Epic, false, {3, 3, 9}},
                              {ChestKind::Legendary, false, {3, 3, 3, 14}}}) {
        ModDetails::instance->BeginChest(chest.kind, chest.hasColour);
        for (int type = 0; type < std::ssize(chest.cards); ++type) EXPECT_EQ(Roll(type).cards, chest.cards[type]);
        // Once its rolls are used up, the chest gives nothing more.
        EXPECT_EQ(Roll(0).kind, Nothing);
    }
}

TEST_F(ModDetailsTest, APartThatNeedsNoMoreCardsGetsNone) {
    // 59 and 60 cards at level 8 lie on either side of the limit. Only the cards held before the
    // roll decide, so 59 may still grow by 23 to 82.
    Own(0, 8, 59);
    Own(1, 8, 60);
    Own(2, 9);
    Own(3, 0, 280);
    Start();
    EXPECT_EQ(Roll(0, 40).cards, 23);
    for (const int type : {1, 2, 3}) EXPECT_EQ(Roll(type).kind, Nothing);
}

TEST_F(ModDetailsTest, AnAbortTakesTheCardsBackOnce) {
    Own(0, 0, 1);
    Start();
    ModDetails& workshop = *ModDetails::instance;
    workshop.BeginChest(ChestKind::Rarity, false);
    EXPECT_EQ(Roll(0).kind, Cards);
    EXPECT_EQ(Roll(1).kind, NewPart);
    EXPECT_EQ(Roll(2).kind, Aborted);
    EXPECT_EQ(Roll(3).kind, Aborted);
    // The first abort takes back the cards of roll 0 and returns the count to 1. Taking them back
    // again on the second abort would push it below that.
    EXPECT_EQ(workshop.progs[0], 1);
    EXPECT_TRUE(workshop.mods[1]);
    workshop.KeepCards();
    // KeepCards closes the aborted chest's account, after which a new part can be rolled again.
    EXPECT_EQ(Roll(4).kind, NewPart);
}

}  // namespace

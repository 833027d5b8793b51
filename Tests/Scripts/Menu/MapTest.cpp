/*
 * Checks which level, map and stage the lobby selects, which ones are locked, and how a tap on the
 * map leads to a race. Each selection is read from storage and compared with the static fields of
 * Map, so the two cannot drift apart unnoticed.
 */
#include "Scripts/Menu/Map.h"

#include "Tests/Support/GameTest.h"

using testing::IsSupersetOf;

namespace {

class MapTest : public GameTest {
protected:
    /// Level, map and stage.
    static std::array<int, 3> Selection() {
        const std::array stored{Stored::CurrentLevel.Get(), Stored::CurrentMap.Get(), Stored::CurrentStage.Get()};
        EXPECT_EQ(stored, (std::array{Map::curLevel, Map::curMap, Map::curStage}));
        return stored;
    }
    void Open() {
        game.Tap("Map::OpenMap(true)");
        game.Wait(0.5f);
    }
};

TEST_F(MapTest, TheLobbySelectsTheNewestLevelUntilTheLastIsOpen) {
    // Level 9 is stage 1 of map 3, and level 33 is the last to be selected as newest. With 34 or
    // 35 the selection returns to the start.
    const std::map<int, std::array<int, 3>> cases{{0, {0, 1, 1}},   {9, {9, 3, 1}},  {27, {27, 5, 7}},
                                                  {33, {33, 6, 6}}, {34, {0, 1, 1}}, {35, {0, 1, 1}}};
    for (const auto& [newest, selection] : cases) {
        StartInLobby(newest);
        EXPECT_EQ(Selection(), selection) << newest;
        game.Kill();
    }
}

TEST_F(MapTest, LocksHoldTabsRememberAndASecondTapRaces) {
    StartInLobby(13, [] {
        Stored::TimeRecord(12).Set("01:23.45");
        Stored::AchTime(12).Set(366);
    });
    Open();
    // The control counts levels from 1, so 15 means level 14, one beyond the newest, and stays
    // locked.
    game.Tap("Map::SelectStage(15)");
    game.Tap("Map::SelectMap(4)");
    EXPECT_EQ(Selection(), (std::array{13, 3, 5}));

    game.Tap("Map::SelectStage(13)");
    game.Tap("Map::SelectMap(2)");
    EXPECT_EQ(Selection(), (std::array{4, 2, 1}));
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({Text("level.5").Now(), std::string("Best time: --:--:--")}));
    game.Tap("Map::SelectMap(3)");
    // Map 3 comes back with level 12, chosen before the tab was left, and not with the newest, 13.
    EXPECT_EQ(Selection(), (std::array{12, 3, 4}));
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Best time: 01:23.45", "366"}));
    EXPECT_FALSE(Stored::RaceCount.Exists());

    // Level 12 is already selected, so this tap starts the race.
    game.Tap("Map::SelectStage(13)");
    EXPECT_EQ(Stored::RaceCount.Get(), 3);
}

}  // namespace

/*
 * Saves records through the manager, kills the game and reads them back, both as stored text and
 * as loaded arrays. It also feeds the loader text that is cut off, of the wrong type, too short or
 * out of range, and checks which values take their place. A save changes memory first and reaches
 * the disk with a later frame, which the kills here rely on.
 */
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Menu/Garage/CarColors.h"
#include "Tests/Support/GameTest.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

class RecordsTest : public GameTest {
protected:
    static SaveLoadManager& Records() { return *Scene::Find<SaveLoadManager>(); }

    void KillAndRelaunch() {
        // Without this frame the last changes would die with the process.
        game.Frame();
        game.Kill();
        LaunchIntoLobby(game);
    }
};

TEST_F(RecordsTest, EveryRecordAndTheWalletSurviveAKill) {
    StartInLobby();
    Records().SaveUpgrade(1, 300, 2, 0.2f, 0.15f, 8, 3, 2, 21);
    Records().SaveStage(1, true);
    Records().SaveAchiev(0, 3, 1);
    for (int slot = 0; slot < 3; ++slot) Records().SaveTasks(slot, std::array{2, 5, 4}[slot], 3);
    // The last slot completes the record, and nothing is stored before it. Slot 149 would be false
    // by the pattern, since 149 % 10 is 9, so setting it to true also proves that the closing
    // value is kept.
    for (int slot = 0; slot < 150; ++slot) Records().SaveColor(slot, slot % 10 < 4 || slot == 149, 150);
    // Slot 299 is the last of 300, so this single call is enough to have the record stored.
    Records().SaveDetails(299, false, 10, 300);
    Records().SaveModProgress(0, 9, 12, 1);
    Resources::instance->ChangeMoney(-50);
    Resources::instance->ChangeGems(7);
    KillAndRelaunch();

    EXPECT_THAT(Stored::Data.Get(), StartsWith(R"({"upSpeed":[0,300,0,)"));
    EXPECT_THAT(Stored::Data.Get(), HasSubstr(R"(0],"upSusp":[0.0,2.0,0.0,)"));
    EXPECT_THAT(Stored::DataStage.Get(), StartsWith(R"({"road":[true,true,false,)"));
    EXPECT_THAT(Stored::DataAchievs.Get(), HasSubstr(R"(0],"achVal":[3,0,)"));
    EXPECT_EQ(Stored::DataTasks.Get(), R"({"taskKey":[2,5,4]})");
    EXPECT_THAT(Stored::DataModProgress.Get(), HasSubstr(R"(0],"prog":[12,0,)"));
    EXPECT_EQ(Records().dataLoad.upBoost[1], 0.15f);
    EXPECT_EQ(Records().dataLoad.upWeapon[1], 21);
    EXPECT_EQ(Records().detailsLoad.bilds[299], 10);
    EXPECT_TRUE(CarColors::colorsCar[149]);
    // The balance has no floor at 0, and a debt has to survive like any other amount.
    EXPECT_EQ(Resources::money, -50);
    EXPECT_EQ(Resources::gem, 7);
}

TEST_F(RecordsTest, AHalfWrittenRecordNeverReachesTheDisk) {
    StartInLobby(5);
    const std::string stages = Stored::DataStage.Get();
    // Only slot 10 of 150 has been given, so the record is not complete and must not appear in the
    // store.
    Records().SaveColor(10, true, 150);
    EXPECT_FALSE(Stored::DataColors.Exists());

    Records().SaveStage(6, true);
    // No frame runs between the save and the kill, so the disk still has to hold the earlier text
    // in full.
    game.Kill();
    Given([&] { EXPECT_EQ(Stored::DataStage.Get(), stages); });
}

TEST_F(RecordsTest, AnUnreadableRecordIsSetAsideAndLoadsAsAbsent) {
    StartInLobby();
    int lines = 0;
    Log::Redirect([&](std::string_view) { ++lines; });
    // In turn: text that breaks off, an array in place of the object, a number in place of an
    // array, a string among numbers, and a fraction among whole numbers. In the last one the good
    // upSpeed is not used either, as one bad field spoils the whole record.
    for (const char* text : {R"({"upSpeed":[100,)", "[100]", R"({"upSpeed":100})", R"({"upSpeed":[100,"x"]})",
                             R"({"upSpeed":[100],"upTank":[1.5]})"}) {
        SCOPED_TRACE(text);
        lines = 0;
        Stored::Data.Set(text);
        Records().LoadData();
        // The first load moves the text to the damaged entry and logs one line. The second finds
        // no record and must stay silent, which keeps the count at 1.
        Records().LoadData();
        EXPECT_EQ(Records().dataLoad.upSpeed[0], 0);
        EXPECT_EQ(Store::GetString("DataDamaged"), text);
        EXPECT_EQ(lines, 1);
    }
    // The redirect holds a reference to a local variable, so it has to end before the test
    // returns.
    Log::Redirect({});
}

TEST_F(RecordsTest, ShortArraysArePaddedAndWildNumbersFallBack) {
    StartInLobby(0, [] {
        // Only the bad values fall back and their neighbours stay: -100 and 99999999999 become 0
        // beside 100, and 7.5 becomes 0 beside 0.4. An empty road still leaves the first level
        // open.
        Stored::Data.Set(R"({"upSpeed":[100,-100,99999999999],"upTire":[7.5,0.4]})");
        Stored::DataStage.Set(R"({"road":[]})");
        Stored::DataDetails.Set(R"({"bilds":[11,3]})");
        for (const auto& entry : {Stored::Language, Stored::Car, Stored::CurSet, Stored::CarColor(0)}) entry.Set(77);
    });
    EXPECT_EQ(Records().dataLoad.upSpeed, (std::array<int, CarCount>{100}));
    EXPECT_EQ(Records().dataLoad.upTire, (std::array<float, CarCount>{0, 0.4f}));
    EXPECT_TRUE(Records().stageLoad.road[0]);
    EXPECT_EQ(Records().detailsLoad.bilds, (std::array<int, 360>{0, 3}));

    Stored::DataTasks.Set(R"({"taskKey":[6,2]})");
    Records().LoadTasks();
    // Tasks fall back to 99 and not to 0: the 6 is out of range and the third entry is missing,
    // while the 2 is kept.
    EXPECT_EQ(Records().tasksLoad.taskKey, (std::array{99, 2, 99}));
}

TEST_F(RecordsTest, ThePremiumBonusGrowsWithTheLevel) {
    StartInLobby(7);
    Resources::instance->GetPremiumRes();
    game.Wait(1);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"+27", "+64", "27", "64"}));
}

}  // namespace

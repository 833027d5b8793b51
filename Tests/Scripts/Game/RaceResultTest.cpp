/*
 * Brings races to an end under chosen conditions and compares what is paid, unlocked and stored
 * with what the result window shows. A test seeds the stored records as the race starts, then
 * places a car or sets the clock, and ends the race either by finishing or by leaving a wreck
 * without rescue. Coins are measured as a difference from the balance before the end.
 */
#include "Scripts/DynamicObj/Ragdoll.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Map/DestroyObj.h"
#include "Scripts/Menu/Garage/ModDetails.h"
#include "Scripts/Menu/Rewards/LootBox.h"
#include "Scripts/Rivals/AI.h"
#include "Tests/Support/RaceTest.h"

class RaceResultTest : public RaceSessionTest {
protected:
    // Loads the stage record again before looking, so the answer comes from what was saved and not
    // from what the race left in memory.
    static bool IsOpen(int level) {
        Session().saveLoadManager->LoadStage();
        return Session().saveLoadManager->stageLoad.road[level];
    }
    void LetTheRescueRunOut() {
        Wreck();
        Until([] { return Session().isEndRace; }, 6);
    }
};

TEST_F(RaceResultTest, AVictoryBooksCoinsRecordsAndTheNextLevelOnce) {
    StartRace(28, [] {
        Stored::ZombieRaceKill.Set(4);
        Stored::Achiev(5).Set(3);
        Stored::RecordDistance.Set(100);
    });
    Resources::x2 = 2;
    Ragdoll::raceKillCount = DestroyObj::countBox = 10;
    Session().racingTime = 93.5f;
    const int before = Resources::money;
    Finish();

    const int units = Stored::TotalDistance.Get() / 2;
    // Stored distance counts two for each unit of track. The distance pay is cut to a whole number
    // before the doubling by x2: 400 units give 30, so the total is 2 * (60 + 15 + 30) = 210.
    const int total = 2 * (60 + 15 + int(float(units) * 0.075f));
    EXPECT_NEAR(units, Session().FinishX(), 3);
    EXPECT_EQ(Resources::money - before, total);
    // Levels count from 0, so winning 28, shown as "Level 29", opens 29 and must leave 30 shut.
    EXPECT_TRUE(IsOpen(0) && IsOpen(29) && !IsOpen(30));
    EXPECT_EQ(LootBox::isVictory.Get(), 1);
    EXPECT_FALSE(Stored::RecordDistance.Exists() || Stored::Distance.Exists());
    EXPECT_EQ(Stored::Achiev(5).Get(), 3);
    // A shorter time gives a larger value: 93.5 seconds give 1200 - 935 = 265.
    EXPECT_EQ(Stored::AchTime(28).Get(), 1200 - int(10 * Stored::TimeRec(28).Get()));
    EXPECT_THAT(Stored::TimeRecord(28).Get(), testing::StartsWith("01:3"));

    game.Wait(4);
    for (const std::string text : {"VICTORY!", "Level 29", " +6", "60", "15"}) EXPECT_TRUE(Shows(text)) << text;
    EXPECT_TRUE(Shows(std::to_string(total)));
    EXPECT_FALSE(Session().finishTitle[1]->IsActive());

    game.Tap("NetAdapter::ShowRewarded");
    game.Wait(7);
    // Asked for once more on top of the video, the bonus may still be in the sum only once. It is
    // two and a half times the total, so 210 becomes 210 + 525 = 735.
    Session().GetBonus();
    EXPECT_EQ(Resources::money - before, total + total * 5 / 2);
    EXPECT_TRUE(Shows(std::to_string(total + total * 5 / 2)));
    EXPECT_FALSE(IsReachable("NetAdapter::ShowRewarded"));
    EXPECT_EQ(Stored::Achiev(2).Get(), 1);
}

TEST_F(RaceResultTest, ASecondPlaceKeepsItsTimeButUnlocksNothing) {
    StartRace(1, [] { Stored::TimeRec(1).Set(200); });
    game.device.isOnline = false;
    Session().racingTime = 130;
    // A rival 20 units past the line before the player finishes is what makes this a second place.
    PutAtFinish(*Standings().curRivals[0], 20);
    Finish();
    game.Wait(2);
    EXPECT_TRUE(Shows("DEFEAT"));
    EXPECT_FALSE(IsOpen(2) || LootBox::isVictory.Exists() || IsReachable("NetAdapter::ShowRewarded"));
    // The 130 seconds replace the stored 200 even on a defeat, while the achievement's time stays
    // at 0.
    EXPECT_LT(Stored::TimeRec(1).Get(), 135);
    EXPECT_EQ(Stored::AchTime(1).Get(), 0);
    EXPECT_NEAR(Stored::RecordDistance.Get(), 2 * Session().FinishX(), 6);

    game.HitKey(Key::Escape);
    Until([] { return SceneKind() == "lobby"; });
}

TEST_F(RaceResultTest, AWreckBehindTheStartEarnsNothing) {
    StartRace();
    // Driving backwards gives a negative distance. Paid out as it is, that would take coins away,
    // so the balance must not move at all.
    Car().node->SetPosition({-12, 1.5f});
    const int before = Resources::money;
    LetTheRescueRunOut();
    game.Wait(2);
    EXPECT_TRUE(Shows("DEFEAT"));
    EXPECT_EQ(Resources::money, before);
    EXPECT_LT(Stored::Distance.Get(), 0);
    EXPECT_FALSE(Stored::TimeRec(0).Exists() || IsReachable("NetAdapter::ShowRewarded"));
    Restart();
}

TEST_F(RaceResultTest, ALeaderWreckedJustShortOfTheLineUnlocksButLoses) {
    StartRace();
    // Nine units short of the line, the leader still gets the next level opened, but neither the
    // loot box nor the count of a victory.
    PutAtFinish(Car(), -9);
    LetTheRescueRunOut();
    EXPECT_TRUE(IsOpen(1));
    EXPECT_FALSE(LootBox::isVictory.Exists() || Stored::Achiev(2).Exists());
}

TEST_F(RaceResultTest, TheLastLevelEndsInTheCredits) {
    StartRace(34);
    Finish();
    EXPECT_EQ(Stored::Achiev(5).Get(), 6);
    game.Wait(15);
    EXPECT_TRUE(Shows("To be continued..."));
    EXPECT_FALSE(Session().resultWin->IsActive());
    EXPECT_EQ(Stored::GameDone.Get(), "Yes");
    game.Wait(9);
    EXPECT_TRUE(Shows("Special thanks:\n\nBOX2D"));
    Until([] { return SceneKind() == "lobby"; }, 10);
}

TEST_F(RaceResultTest, OpeningTheFourthMapKeepsEveryCarsSets) {
    constexpr int CarId = 2, Part = 4;
    StartRace(14, [] {
        Record::SaveDetails details;
        details.mods[CarId * PartCount + Part - 1] = true;
        // Parts count from 1 in the sets and from 0 in the list of owned ones. With three sets of
        // four slots per car, car 2 begins at 3 * 2 * 4 = 24. With five it begins at 5 * 2 * 4 =
        // 40, so the part has to move there, and the count of 1 at the end shows that no copy
        // stays behind.
        details.bilds[3 * CarId * 4] = Part;
        Record::Write(details);
    });
    Finish();
    // Saved records reach the disk with a frame, so a kill without this one would lose them.
    game.Frame();
    game.Kill();
    LaunchIntoLobby(game);
    EXPECT_EQ(ModDetails::instance->stepEquip, 5);
    EXPECT_EQ(ModDetails::instance->slots[5 * CarId * 4], Part);
    EXPECT_EQ(std::ranges::count(ModDetails::instance->slots, Part), 1);
}

/*
 * Covers the profile window: achievements and their score, the three current tasks, overall
 * progress, free boosters, and whether texts fit in each language. Values enter either as records
 * written before launch or through Progress::Set, as a race would report them. Results are then
 * read from labels, storage or the live objects. Relaunching and moving the clock show what lasts
 * and for how long.
 */
#include "Scripts/Game/Progress.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Menu/Garage/StartBooster.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Menu/Profile/Achievements.h"
#include "Scripts/Menu/Profile/SubMenu.h"
#include "Scripts/Menu/Profile/Tasks.h"
#include "Tests/Support/GameTest.h"

using testing::Contains;
using testing::Not;

namespace {

class ProfileTest : public GameTest {
protected:
    // Waits for the button to become reachable first, so it also works straight after a relaunch.
    void OpenProfile() {
        game.Await("SubMenu::OpenProfileWin(true)");
        game.Tap("SubMenu::OpenProfileWin(true)");
        game.Wait(0.5f);
    }
    void Relaunch() {
        game.Kill();
        LaunchIntoLobby(game);
    }
    static void GiveTasks(std::array<int, 3> indices) {
        Stored::TasksExist.Set(Stored::Yes);
        Record::Write(Record::SaveTasks{indices});
    }
    // Reads the titles row by row from the panel, so that a test can check their order as well as
    // their wording.
    static std::vector<std::string> RowTitles() {
        std::vector<std::string> titles;
        for (const auto& row : Achievements::instance->achievmentPanel->Collect<AchSlot>()) {
            titles.push_back(row->achName->Shown());
        }
        return titles;
    }
};

}  // namespace

TEST_F(ProfileTest, AReportEarnsOneTierAtMostAndTheTiersOutliveTheGame) {
    // The record time points count towards the score, which therefore starts at 700 with no
    // achievement earned.
    StartInLobby(0, [] { Stored::AchTime(0).Set(700); });
    const auto scoreAfter = [](Achiev id, int value) {
        Progress::Set(id, value);
        return Achievements::instance->totalAchievs->Shown();
    };
    EXPECT_EQ(scoreAfter(Achiev::RacesWon, 4), "700");
    // Four wins earn no tier, and the total is not stored before one is earned.
    EXPECT_FALSE(Stored::TotalAchievs.Exists());
    EXPECT_EQ(scoreAfter(Achiev::RacesWon, 5), "850");
    game.Wait(0.5f);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Eat My Dust", "150", "easy"}));
    // 99 wins are enough for the tiers at 25 and at 50, but one report earns only the next: 850 +
    // 450 = 1300.
    EXPECT_EQ(scoreAfter(Achiev::RacesWon, 99), "1300");
    EXPECT_EQ(scoreAfter(Achiev::NoWreck, 1), "1400");
    game.Frame();

    Relaunch();
    EXPECT_EQ(Stored::TotalAchievs.Get(), 1400);
    // After the relaunch the earned tier is still known, so a higher value adds nothing.
    EXPECT_EQ(scoreAfter(Achiev::NoWreck, 99), "1400");
    // The report repeated now earns the third tier, worth 1000; once more finds none left.
    EXPECT_EQ(scoreAfter(Achiev::RacesWon, 99), "2400");
    EXPECT_EQ(scoreAfter(Achiev::RacesWon, 99), "2400");
    // Three tiers for races won and one for the other achievement.
    EXPECT_EQ(Stored::TotalAchievCount.Get(), 4);
}

TEST_F(ProfileTest, TheListPutsCompleteAchievementsLastAndLeadsToTheirTiers) {
    StartInLobby(0, [] {
        // Tiers already earned by achievements 0, 1 and 2. Their sum has to match the stored count
        // of 5 below.
        Record::Write(Record::SaveAchievs{.achVal = {3, 1, 1}});
        Stored::Achiev(0).Set(23);
        Stored::Achiev(1).Set(3);
        Stored::Achiev(2).Set(7);
        Stored::TotalAchievCount.Set(5);
    });
    int tiers = 0;
    for (const AchievClass& each : Achievements::instance->achievements) tiers += int(each.tiers.size());
    // TierTotal must agree with the tiers really listed, or the "of 61" in the window would be
    // wrong.
    EXPECT_EQ(tiers, Achievements::TierTotal);

    OpenProfile();
    game.Tap("SubMenu::OpenSubMenu(1)");
    EXPECT_THAT(VisibleTexts(), Contains("Done: 5  of 61"));
    const auto titles = RowTitles();
    EXPECT_EQ(titles[0], "Eat My Dust  II  (7/25)");
    EXPECT_EQ(titles[1], "Handle Without Care  I  (0 / 15)");
    // The stored 23 goes beyond the last goal and is shown as 20/20. Both complete rows move to
    // the end although their ids are 0 and 1.
    EXPECT_EQ(titles[23], "Grease Monkey  III  (20/20)");
    EXPECT_EQ(titles[24], "Dream Garage  (3/3)");

    // Rows and tiers count from 0: this is the third tier of the top row, the one for 50 wins.
    for (const char* control : {"Achievements::OpenParts(0)", "Achievements::OpenDescription(2)"}) game.Tap(control);
    EXPECT_THAT(VisibleTexts(), Contains("Win 50 races"));
    // Two steps back lead from the description to the list. The last row has a single tier, so no
    // description 1 may remain from the row before.
    for (const char* control : {"Achievements::Back", "Achievements::Back", "Achievements::OpenParts(24)"}) {
        game.Tap(control);
    }
    EXPECT_FALSE(IsReachable("Achievements::OpenDescription(1)"));
}

TEST_F(ProfileTest, ATaskIsChangedForAnotherOnceInTwelveHours) {
    StartInLobby();
    // Tasks are drawn at random, so several rounds are played, each moving the clock by twelve
    // hours.
    for (int day = 0; day < 4; ++day) {
        const auto before = Tasks::instance->rand;
        EXPECT_EQ(std::set(before.begin(), before.end()).size(), 3);
        OpenProfile();
        game.Tap("Tasks::ChangeTask(1)");
        const auto after = Tasks::instance->rand;
        // The new task differs from all three earlier ones, including the one it replaces.
        EXPECT_THAT(before, Not(Contains(after[1])));

        // Just short of twelve hours: the tasks survive the relaunch and the change is still
        // refused. The last 0.1 hours at the end of the round open it again.
        game.device.utcSeconds += 11.9 * 3600;
        Relaunch();
        EXPECT_EQ(Tasks::instance->rand, after);
        OpenProfile();
        EXPECT_FALSE(IsReachable("Tasks::ChangeTask"));
        game.Tap("SubMenu::CloseProfileWin");
        game.device.utcSeconds += 0.1 * 3600;
    }
}

TEST_F(ProfileTest, OnlyCurrentTasksCountAndTheirNoticeShowsOnce) {
    StartInLobby(0, [] { GiveTasks({3, Tasks::EmptySlot, 4}), Stored::TimeReward(1).Set(DriverOptions().utc); });
    const auto isAnnounced = [&](TaskKind kind, int value) {
        // Gives an earlier notice time to leave the screen, so that it is not counted for this
        // report.
        game.Wait(4);
        Progress::Set(kind, value);
        game.Wait(0.5f);
        return std::ranges::count(VisibleTexts(), "TASK COMPLETE") > 0;
    };
    EXPECT_FALSE(isAnnounced(TaskKind::Zombies, 999));
    // Zombies are not among the current tasks, so even 999 of them leave no stored progress.
    EXPECT_EQ(Stored::Task(int(TaskKind::Zombies)).Get(), 0);
    EXPECT_FALSE(isAnnounced(TaskKind::Barrels, 14));
    // The goal is 15: 14 is too few, and 16 must not announce it a second time.
    EXPECT_TRUE(isAnnounced(TaskKind::Barrels, 15));
    EXPECT_FALSE(isAnnounced(TaskKind::Barrels, 16));
}

TEST_F(ProfileTest, TheCoinBandFollowsTheFirstClosedLevel) {
    StartInLobby();
    // A reference to the live record, so that GetMap sees each change made in the loop.
    auto& road = Tasks::instance->saveLoadManager->stageLoad.road;
    for (const auto& [firstClosed, band] :
         std::map<int, int>{{1, 1}, {6, 1}, {7, 2}, {24, 4}, {25, 5}, {28, 5}, {30, 5}, {31, 6}, {35, 6}, {36, 1}}) {
        road = {};
        // Opens entries 0 to firstClosed - 1, which makes firstClosed the index of the first
        // closed one. A first closed level of 6 still gives band 1, and 7 gives band 2.
        std::fill_n(road.begin(), firstClosed, true);
        EXPECT_EQ(Tasks::instance->GetMap(), band) << firstClosed;
    }
}

TEST_F(ProfileTest, OverallProgressIsTheIntegerMeanOfThePercentages) {
    StartInLobby(34, [] { Stored::TotalAchievCount.Set(36); });
    OpenProfile();
    game.Tap("SubMenu::OpenSubMenu(2)");
    std::vector<std::string> figures;
    for (const auto& label : SubMenu::instance->progressCount) figures.push_back(label->Shown());
    // 36 of 61 achievements are 59%, cut down from 59.01. The mean is (100 + 59 + 0) / 3 = 53.
    EXPECT_THAT(figures, testing::ElementsAre("53%", "100%", "59%", "0%"));
}

TEST_F(ProfileTest, OfflineItOpensOnTheAchievementsAndRefusesTasksAndGifts) {
    game.device.isOnline = false;
    StartInLobby();
    OpenProfile();
    for (const char* tab : {"SubMenu::OpenSubMenu(0)", "SubMenu::OpenSubMenu(3)"}) {
        game.Tap(tab);
        game.Wait(0.5f);
        EXPECT_THAT(VisibleTexts(), Contains("Connection error"));
        game.Tap("SubMenu::CloseErrorWin");
        EXPECT_TRUE(IsReachable("Achievements::OpenParts"));
    }
    const auto title = SubMenu::instance->subTitle[SubMenu::FreeTab];
    // The free tab is greyed while there is no connection.
    EXPECT_EQ(title->colour, Colour::Grey(0.5f));

    game.device.isOnline = true;
    // The profile stays open during this wait, so the tab has to notice the returned connection by
    // itself.
    game.Wait(3.6f);
    EXPECT_EQ(title->colour, White);
    game.Tap("SubMenu::OpenSubMenu(3)");
    EXPECT_TRUE(IsReachable("SubMenu::WatchAdFree(0)"));
}

TEST_F(ProfileTest, EachBoosterIsTakenOnceForAVideo) {
    StartInLobby();
    OpenProfile();
    game.Tap("SubMenu::OpenSubMenu(3)");
    game.Tap("SubMenu::WatchAdFree(3)");
    game.Wait(7);
    EXPECT_TRUE(StartBooster::isDef);
    EXPECT_FALSE(StartBooster::isPower);
    // Only the gift taken is closed; number 4 can still be watched for.
    EXPECT_FALSE(IsReachable("SubMenu::WatchAdFree(3)"));

    game.Tap("SubMenu::WatchAdFree(4)");
    game.Wait(7);
    EXPECT_TRUE(StartBooster::isPower);
}

TEST_F(ProfileTest, EveryTextFitsInEveryLanguage) {
    for (int language = 0; language < LanguageCount; ++language) {
        StartInLobby(0, [&] {
            Stored::Language.Set(language);
            // Six-figure values make the numbers in the texts long, which is where a label runs
            // out of room first.
            for (int id = 0; id < Achievements::Count; ++id) Stored::Achiev(id).Set(999'999);
        });
        const auto expectFit = [](Ref<Node> window) {
            // Hidden labels are included, so tabs and windows that are not open are measured too.
            for (const auto& label : window->Collect<Label>(Hidden::Include)) {
                // A label may shrink to 60% of its size at most, and its font must have a glyph
                // for each character.
                EXPECT_GE(label->Shrink(), 0.6f) << label->Shown();
                EXPECT_EQ(label->MissingGlyphs(), 0) << label->Shown();
            }
        };
        OpenProfile();
        expectFit(Menu::instance->champWin);
        for (int row = 0; row < Achievements::Count; ++row) {
            // The window is filled anew for each achievement, so it has to be measured once per
            // row.
            Achievements::instance->OpenParts(row);
            expectFit(Achievements::instance->achievParts);
        }
        expectFit(SubMenu::instance->subMenuWin);
        // The next round stores another language before its launch, so this game has to end first.
        game.Quit();
    }
}

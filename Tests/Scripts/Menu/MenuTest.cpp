/*
 * Exercises the lobby's windows and its race button: the rating prompt, quick reopening, lost
 * connection, the back key and what a race start stores. Taps go through the driver with a short
 * pause for windows to move. Where a call could arrive twice, the test repeats it and expects a
 * single effect.
 */
#include "Scripts/Menu/Menu.h"

#include "Scripts/Game/Resources.h"
#include "Tests/Support/GameTest.h"

namespace {

class MenuTest : public GameTest {
protected:
    void TapAndSettle(const std::string& control) {
        game.Tap(control);
        game.Wait(0.5f);
    }
};

TEST_F(MenuTest, EveryWayThroughTheRatePromptPaysOnce) {
    struct Case {
        std::vector<std::string> taps;
        bool opensStore;
    };
    const std::vector<Case> cases{{{"Menu::GetStar(2)"}, false},
                                  {{"Menu::GetStar(5)", "Menu::GetStar(2)", "Menu::OpenMarket"}, false},
                                  {{"Menu::GetStar(4)", "Menu::OpenMarket"}, true}};
    for (const Case& way : cases) {
        StartInLobby(2, [] {
            // Storage outlives Kill, so the prompt and the coins have to be reset for each case.
            Stored::RateMe.Delete();
            Stored::Money.Delete();
        });
        for (const auto& control : way.taps) TapAndSettle(control);
        EXPECT_EQ(game.device.openedUrls.size(), way.opensStore ? 1 : 0);
        // Coming back from the store regains focus. Doing so twice must not pay the 100 coins
        // twice.
        for (const bool hasFocus : {false, true, false, true}) game.SetFocus(hasFocus);
        TapAndSettle("Menu::CloseThanksOrder");
        EXPECT_EQ(Resources::money, 100);
        EXPECT_TRUE(IsReachable("Menu::LoadGame"));
        game.Kill();
    }
    LaunchIntoLobby(game);
    // Nothing was deleted this time, so the answer still stands and the prompt stays away.
    EXPECT_FALSE(IsReachable("Menu::GetStar"));
}

TEST_F(MenuTest, AWindowBlocksTheLobbyAndStaysWhenReopenedAtOnce) {
    StartInLobby();
    for (const std::string open : {"Menu::OpenSettings", "Menu::OpenDetails", "Menu::OpenChamp", "Menu::OpenPaint"}) {
        SCOPED_TRACE(open);
        TapAndSettle(open + "(true)");
        EXPECT_FALSE(IsReachable("Menu::LoadGame"));
        TapAndSettle(open + "(false)");
        // Reopens within moments of closing, when the close may not have finished its work.
        game.Await(open + "(true)", 0.4f);
        game.Tap(open + "(true)");
        // Long enough for a late close to hide the reopened window, which would leave the next tap
        // nothing to close.
        game.Wait(1.5f);
        TapAndSettle(open + "(false)");
        game.Wait(0.5f);
        EXPECT_TRUE(IsReachable("Menu::LoadGame"));
    }
}

TEST_F(MenuTest, TheChampionshipClosesOfflineButDoesNotOpen) {
    StartInLobby();
    TapAndSettle("Menu::OpenChamp(true)");
    // The connection drops while the window is open, so the first pass has to close it offline and
    // the second tries to open it again.
    game.device.isOnline = false;
    for (const char* control : {"Menu::OpenChamp(false)", "Menu::OpenChamp(true)"}) {
        TapAndSettle(control);
        TapAndSettle("Championship::OpenConnectionErrorWin(false)");
        EXPECT_TRUE(IsReachable("Menu::LoadGame")) << control;
    }
}

TEST_F(MenuTest, TheBackKeyClosesTheShopOrOffersTheExit) {
    StartInLobby();
    TapAndSettle("Menu::OpenShop(true)");
    game.HitKey(Key::Escape);
    game.Await("Menu::LoadGame", 2);
    // With the shop gone, the same key now brings up the exit.
    game.HitKey(Key::Escape);
    game.Tap("Menu::Exit");
    EXPECT_TRUE(game.device.hasQuit);
}

TEST_F(MenuTest, ARaceStartCountsOnceAndStoresTheSelectedCarsLoadout) {
    StartInLobby(0, [] {
        // Leftovers of an earlier race: the selected car has no parts, so both values must be
        // overwritten with 0.
        Stored::CurSet.Set(3);
        Stored::Bild(0).Set(7);
    });
    game.Tap("Menu::LoadGame");
    // Calls the start again past the button, which the first tap may have blocked. One start
    // leaves the count at 3.
    Menu::instance->LoadGame();
    EXPECT_EQ(Stored::RaceCount.Get(), 3);
    EXPECT_EQ(Stored::CurSet.Get(), 0);
    EXPECT_EQ(Stored::Bild(0).Get(), 0);
}

TEST_F(MenuTest, ARaceStartUsesUpTheSelectedCarsTrialOnly) {
    StartInLobby(0, [] {
        Stored::Car.Set(1);
        // Both cars hold a granted trial with an attempt, so only the selection can tell them
        // apart.
        for (const int car : {1, 2}) {
            Stored::TryCar(car).Set(1);
            Stored::AttemptCar(car).Set(1);
        }
    });
    game.Await("Menu::LoadGame");
    game.Tap("Menu::LoadGame");
    EXPECT_EQ(Stored::TryCar(1).Get(), 2);
    EXPECT_EQ(Stored::TryCar(2).Get(), 1);
}

}  // namespace

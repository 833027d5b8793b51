/*
 * Plays rewarded videos in the lobby and in a race and checks that the right reward comes, once,
 * and only after a full viewing. A request leaves a flag that says what the video is for, and the
 * reward is paid according to it when the video ends. The tests therefore mix requests, early
 * closings and repeats to see that no flag pays for the wrong video.
 */
#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Menu/Garage/StartBooster.h"
#include "Scripts/Menu/Rewards/Shop.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/RaceRun.h"

namespace {

class VideoTest : public GameTest {
protected:
    // A video closed at 4.8 seconds pays nothing and one left for 5.1 seconds pays, so this wait
    // is just long enough.
    void Watch() {
        NetAdapter::instance->ShowRewarded();
        game.Wait(5.1f);
    }
};

TEST_F(VideoTest, OnlyAVideoWatchedToItsEndPaysAndOnlyForWhatItWasWatchedFor) {
    StartInLobby();
    game.device.hasVideos = false;
    game.Tap("Resources::ShowX2Reward");
    EXPECT_FALSE(IsReachable("Video::Close"));

    game.device.hasVideos = true;
    game.Tap("Resources::ShowX2Reward");
    game.Wait(4.8f);
    game.Tap("Video::Close");
    game.Wait(1);
    EXPECT_EQ(Resources::x2, 1);

    // The doubler's video was closed early just before. Had its request lived on, this video could
    // pay for it as well, so x2 must stay at 1 while the power is granted.
    StartBooster::instance->isGetPower = true;
    Watch();
    EXPECT_EQ(Resources::x2, 1);
    EXPECT_TRUE(StartBooster::isPower);
    EXPECT_FALSE(NetAdapter::isAd);

    game.Tap("Resources::ShowX2Reward");
    game.Wait(5.1f);
    EXPECT_EQ(Resources::x2, 2);
    // With the doubler already held, asking again must not bring up another video.
    game.Tap("Resources::ShowX2Reward");
    EXPECT_FALSE(IsReachable("Video::Close"));
}

TEST_F(VideoTest, FreeCoinsClosedEarlyAreNotPaidByTheNextVideo) {
    StartInLobby();
    game.AwaitAndTap("Menu::OpenShop(true)");
    game.Wait(1);
    game.AwaitAndTap("Shop::ShowFreeCoinReward");
    game.Wait(2);
    game.Tap("Video::Close");
    game.AwaitAndTap("Shop::CloseShopMenu");
    game.Wait(1);
    game.AwaitAndTap("Resources::ShowX2Reward");
    game.Wait(5.1f);
    // The coins were asked for first but their video was cut short, so the full one that follows
    // pays the doubler alone.
    EXPECT_EQ(Resources::money, 0);
    EXPECT_EQ(Resources::x2, 2);
}

// A dispatcher that ran twice for one video would grant the doubler along with the coins.
TEST_F(VideoTest, AShopRewardComesAlone) {
    StartInLobby();
    game.Wait(3);
    // Both requests are pending at once. The first video pays the 500 coins and leaves the other
    // flag for the second, which then pays the doubler and no more coins.
    Shop::instance->isCoinReward = Resources::isX2 = true;
    Watch();
    EXPECT_EQ(Resources::money, 500);
    EXPECT_EQ(Resources::x2, 1);
    Watch();
    EXPECT_EQ(Resources::money, 500);
    EXPECT_EQ(Resources::x2, 2);
}

TEST_F(VideoTest, TheRescueWindowWaitsForTheReviveVideo) {
    EnterRace(game, {});
    game.Wait(4);
    CarController::instance->TakeDamage(100000);
    game.Await("NetAdapter::ShowRewarded");
    // Some of the rescue window's time is used up before the video starts. The car must still be
    // waiting 4.9 seconds into the video and be driving again soon after it ends.
    game.Wait(3);
    game.Tap("NetAdapter::ShowRewarded");
    game.Wait(4.9f);
    EXPECT_TRUE(CarController::instance->isWaiting);
    game.Wait(3);
    EXPECT_FALSE(CarController::instance->isWaiting);
    EXPECT_TRUE(IsReachable("CarManager::GasDown"));
}

// While a video shows, a lost focus leaves the race alone; once no video is coming, it pauses the race again.
TEST_F(VideoTest, ARescueVideoThatNeverComesOrIsClosedLetsALostFocusPauseTheRace) {
    // Without videos the tap leads to none; with them, the video is closed at once. In both cases
    // losing focus must pause the race.
    for (const bool hasVideos : {false, true}) {
        EnterRace(game, {});
        game.Wait(4);
        CarController::instance->TakeDamage(100000);
        game.Await("NetAdapter::ShowRewarded");
        game.device.hasVideos = hasVideos;
        game.Tap("NetAdapter::ShowRewarded");
        if (hasVideos) game.Tap("Video::Close");
        game.SetFocus(false);
        game.Wait(10);
        game.SetFocus(true);
        // Ten seconds have gone by without focus, yet the rescue is still on offer, so its time
        // stood still along with the race.
        EXPECT_TRUE(CarController::instance->isWaiting) << hasVideos;
        EXPECT_TRUE(IsReachable("Settings::ContinueGame")) << hasVideos;
        // Ends this run of the game, so that the second round enters its race afresh.
        game.Kill();
    }
}

}  // namespace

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
    void Watch() {
        NetAdapter::instance->ShowRewarded();
        game.Wait(5.1f);
    }
};

TEST_F(VideoTest, OnlyAVideoWatchedToItsEndPaysAndThenPaysAllThatIsPending) {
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

    StartBooster::instance->isGetPower = true;
    Watch();
    EXPECT_EQ(Resources::x2, 2);
    EXPECT_TRUE(StartBooster::isPower);
    EXPECT_FALSE(NetAdapter::isAd);

    game.Tap("Resources::ShowX2Reward");
    EXPECT_FALSE(IsReachable("Video::Close"));
}

// A dispatcher that ran twice for one video would grant the doubler along with the coins.
TEST_F(VideoTest, AShopRewardComesAlone) {
    StartInLobby();
    game.Wait(3);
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
    game.Wait(3);
    game.Tap("NetAdapter::ShowRewarded");
    game.Wait(4.9f);
    EXPECT_TRUE(CarController::instance->isWaiting);
    game.Wait(3);
    EXPECT_FALSE(CarController::instance->isWaiting);
    EXPECT_TRUE(IsReachable("CarManager::GasDown"));
}

}  // namespace

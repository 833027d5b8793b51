#include "Scripts/Menu/Rewards/Shop.h"

#include "Engine/Ui/ScrollPanel.h"
#include "Scripts/Menu/Rewards/ShopScrolling.h"
#include "Tests/Scripts/Menu/Rewards/RewardsTest.h"
#include "Tools/Playtest/Sight.h"

namespace {

using ShopTest = RewardsTest;

int LitTab() {
    const auto& labels = Shop::instance->category;
    EXPECT_EQ(std::ranges::count_if(labels, [](const auto& label) { return label->IsEnabled(); }), 1);
    return int(std::ranges::find_if(labels, [](const auto& label) { return label->IsEnabled(); }) - labels.begin());
}

float DistanceTo(Shop::Category category) {
    const ShopScrolling& scroller = *Shop::instance->shopScrolling;
    return std::abs(scroller.shopScroll->content->LocalPosition().x - scroller.catPos[category]);
}

TEST_F(ShopTest, EachTradeNeedsItsWholePriceAndPaysOnce) {
    struct Trade {
        const char *offer, *buy;
        int price, fewestCoins, mostCoins;
    };
    constexpr std::array<Trade, 7> Trades{{{"Shop::OpenBuyCoins(1)", "Shop::BuyCoins", 100, 8000, 8000},
                                           {"Shop::OpenBuyCoins(2)", "Shop::BuyCoins", 200, 20000, 20000},
                                           {"Shop::OpenBuyCoins(3)", "Shop::BuyCoins", 500, 55000, 55000},
                                           {"Shop::OpenBuyCoins(4)", "Shop::BuyCoins", 2000, 240000, 240000},
                                           {"Shop::OpenBuyChest(1)", "Shop::BuyChest", 100, 200, 299},
                                           {"Shop::OpenBuyChest(2)", "Shop::BuyChest", 200, 400, 599},
                                           {"Shop::OpenBuyChest(3)", "Shop::BuyChest", 800, 800, 1199}}};
    StartInLobby();
    TapAndWait("Menu::OpenShop(true)");
    for (const Trade& trade : Trades) {
        SCOPED_TRACE(trade.offer);
        const int coins = Resources::money;
        Resources::instance->ChangeGems(trade.price - 1);
        TapAndWait(trade.offer);
        TapAndWait(trade.buy);
        EXPECT_EQ(Resources::gem, trade.price - 1);
        EXPECT_EQ(Resources::money, coins);

        Resources::instance->ChangeGems(1);
        game.Tap(trade.buy);
        EXPECT_FALSE(IsReachable(trade.buy));
        game.Wait(3);
        if (IsReachable("LootBox::LootDone")) TapAndWait("LootBox::LootDone");
        EXPECT_EQ(Resources::gem, 0);
        EXPECT_GE(Resources::money - coins, trade.fewestCoins);
        EXPECT_LE(Resources::money - coins, trade.mostCoins);
    }
}

TEST_F(ShopTest, TheStripGoesToItsCategoryFromTheFirstOpeningOn) {
    StartInLobby();
    TapAndWait("Shop::OpenShop(1)", 1.5f);
    EXPECT_EQ(LitTab(), Shop::Coins);
    EXPECT_LE(DistanceTo(Shop::Coins), 1);

    TapAndWait("Shop::MoveSlots(1)");
    EXPECT_EQ(LitTab(), Shop::Chests);
    EXPECT_LE(DistanceTo(Shop::Chests), 1);

    game.Drag({0.9f, 0.6f}, {0.2f, 0.6f}, 4);
    game.Wait(1);
    EXPECT_EQ(LitTab(), Shop::Premium);

    game.HitKey(Key::Escape);
    TapAndWait("Menu::OpenShop(true)");
    EXPECT_EQ(LitTab(), Shop::Free);
    EXPECT_EQ(DistanceTo(Shop::Free), 0);
}

TEST_F(ShopTest, TheStripDraggedToItsEndLightsTheCoinsOnEveryScreen) {
    for (const Vec2 screen : {Vec2{1280, 720}, {1024, 768}, {2160, 1080}, {2520, 1080}, {1080, 1080}, {720, 1280}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        game.device.screenSize = screen;
        StartInLobby();
        TapAndWait("Menu::OpenShop(true)");
        const float y = Reach("Shop::OpenBuyChest(1)")->y;
        for (int drag = 0; drag < 8; ++drag) game.Drag({0.8f, y}, {0.2f, y}, 0.2f);
        game.Wait(2);
        EXPECT_EQ(LitTab(), Shop::Coins);
        game.Kill();
    }
}

TEST_F(ShopTest, ACountdownEndsAtZeroAndOffersItsRewardAgain) {
    StartInLobby();
    Stored::FreeCoinTime.Set(game.device.UtcSeconds() - Shop::instance->freeCoin.timer + 4);
    TapAndWait("Menu::OpenShop(true)");
    ASSERT_TRUE(game.WaitUntil([] { return Sees("00:00:00"); }, 5));
    game.Wait(1.1f);
    Watch("Shop::ShowFreeCoinReward");
    EXPECT_EQ(Resources::money, 500);
}

}  // namespace

#pragma once

#include <array>

#include "Engine/Core/LaunchScoped.h"
#include "Engine/Core/Phrase.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Behaviour.h"
#include "Scripts/Menu/Rewards/ChestParams.h"
#include "Scripts/Menu/Rewards/FreeReward.h"

class Animation;
class AudioSource;
class ShopScrolling;
class SubMenu;
class TimerManager;

/// Trades gems for coins and chests, and gives a chest and coins for videos.
class Shop : public Manager<Shop> {
public:
    /// Where `OpenShop` opens it.
    enum Entrance { AtGems, AtCoins, AtFuel, AtStart };
    /// The strip from left to right. Fuel is unlimited, so that category has neither goods nor a tab.
    enum Category { Free, Chests, Premium, Fuel, Gems, Coins, CategoryCount };

    struct CoinPack {
        int price, coins;
        const char* amount;
    };
    struct ChestOffer {
        ChestKind kind;
        int price;
        const char *moneyMin, *detailsMin;
    };
    // Both are numbered from 1.
    static constexpr std::array<CoinPack, 4> CoinPacks{
        {{100, 8000, "8 000"}, {200, 20000, "20 000"}, {500, 55000, "55 000"}, {2000, 240000, "240 000"}}};
    static constexpr std::array<ChestOffer, 3> ChestOffers{{{ChestKind::Rarity, 100, "200", "x6"},
                                                            {ChestKind::Epic, 200, "300", "x15"},
                                                            {ChestKind::Legendary, 800, "500", "x23"}}};
    static constexpr int FreeCoins = 500;

    /// A free reward has just been claimed; the timers store when, and clear the flag.
    static inline bool& isFreeBox = LaunchScoped(false);
    static inline bool& isFreeCoin = LaunchScoped(false);
    /// Asks the timers to take a countdown up from its stored claim.
    static inline bool& isUpdateFreeBox = LaunchScoped(false);
    static inline bool& isUpdateFreeCoin = LaunchScoped(false);

    /// The window in which a trade is confirmed.
    struct TradeWindow {
        Ref<Node> node;
        Ref<Image> picture;
        /// Its node's animation refuses.
        Ref<Label> crystCost;
        /// Plays when the trade is made.
        Ref<Animation> resources;
    };

    Ref<TimerManager> dtc;
    Ref<ShopScrolling> shopScrolling;
    Ref<SubMenu> subMenu;
    Ref<Node> shopWin;
    Ref<Animation> transLobby;
    Ref<AudioSource> audioSource;

    std::array<Ref<Animation>, CategoryCount> selectCat;
    /// The lit labels.
    std::array<Ref<Label>, CategoryCount> category;
    Ref<Node> categoriesObj, offlinePanel;

    TradeWindow coinBuyWin, chestBuyWin;
    std::array<Sprite, CoinPacks.size()> coinSlots;
    std::array<Sprite, ChestOffers.size()> chestSlots;
    Phrase buyText;
    Ref<Label> coinQuant, moneyMin, detailsMin;
    std::array<Ref<Label>, ChestOffers.size()> rarChest;

    FreeReward freeBox, freeCoin;
    /// Their videos have been asked for.
    bool isBoxReward = false, isCoinReward = false;

    void OnStart() override;
    void OnFrame() override;

    void OpenShop(int cat);
    void CloseShopMenu();
    /// A tap on a tab.
    void MoveSlots(int slotNum);
    /// Lights a category's tab.
    void Select(int slotNum);

    void OpenBuyCoins(int i);
    void BuyCoins();
    void OpenBuyChest(int i);
    void BuyChest();
    void CloseBuySlots();

    // The free rewards' requests, and what their videos pay.
    void ShowFreeBoxReward();
    void ShowFreeCoinReward();
    void GetFreeBox();
    void GetFreeCoin();
    /// Has the timers take both countdowns up again.
    void RefreshFreeRewards();
    /// The online look.
    void InitAd() { SetOffline(false); }

private:
    Sequence Open(int cat);
    Sequence Close();
    bool Pay(const TradeWindow& window, int price);
    void SetOffline(bool isOffline);
    void Request(const FreeReward& reward, bool& isPending);
    bool Claim(FreeReward& reward, bool& isClaimed);

    int prevSelect = Free;
    int curCoinSlot = 1, curChestSlot = 1;
};

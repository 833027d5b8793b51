#pragma once

#include "Engine/Scene/Behaviour.h"

class Animation;
class Label;

/// The wallet, and the doubler of a race's coins. It never refuses: callers check a price before they take it.
class Resources : public Manager<Resources> {
public:
    static inline int& money = LaunchScoped(0);
    static inline int& gem = LaunchScoped(0);
    /// The factor on a race's coins.
    static inline int& x2 = LaunchScoped(1);
    /// The doubler's video has been asked for; the doubler has been granted in this visit to the lobby.
    static inline bool& isX2 = LaunchScoped(false);
    static inline bool& nowX2 = LaunchScoped(false);

    bool testResources = false;
    bool isMenu = false;
    // Any of the totals' labels may be absent.
    Ref<Label> playerMoneyGar, playerMoneyShop, upMoney;
    Ref<Label> playerGemGar, playerGemShop;
    Ref<Label> playerFuelGar, playerFuelShop;
    Ref<Animation> premiumPlus;
    Ref<Label> gemPlus, coinPlus;
    std::array<Ref<Label>, 2> x2Text;

    void OnStart() override;

    void ChangeMoney(int quantity);
    void ChangeGems(int quantity);
    /// The bonus that comes with a won race's loot box.
    void GetPremiumRes();
    void ShowX2Reward();
    void GetX2();
    /// Reads the totals anew.
    void GetCheatResources();

private:
    void ShowTotals();
};

/*
 * Keeps the coin and gem totals, their stored entries and their labels in step. Every gain or cost
 * is a signed quantity that goes through `Change` and then `ShowTotals`. The doubler works in two
 * steps: `ShowX2Reward` asks for the video, and `GetX2` applies the factor.
 */
#include "Scripts/Game/Resources.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Ui/Label.h"
#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Map.h"

namespace {

constexpr int TestMoney = 358010, TestGems = 15680;
constexpr const char* Unlimited = "∞";
constexpr Colour DoublerGold{1, 0.85f, 0.25f, 1};

void Show(std::initializer_list<Ref<Label>> labels, const Caption& text) {
    for (const auto& label : labels) {
        if (label) label->text = text;
    }
}

void Change(int& total, int quantity, const IntEntry& entry) {
    entry.Set(total + quantity);
    // Read back from the entry, so the total shows what is really held there.
    total = entry.Get();
    Store::Save();
}

}  // namespace

void Resources::OnStart() {
    // Cleared in a race too, before the return below.
    nowX2 = false;
    // A race goes on with the totals that the lobby has loaded.
    if (!isMenu) return;
    for (const auto& label : x2Text) label->colour = White;
    GetCheatResources();
    Show({playerFuelGar, playerFuelShop}, Unlimited);
}

void Resources::GetCheatResources() {
    money = testResources ? TestMoney : Stored::Money.Get();
    gem = testResources ? TestGems : Stored::Gems.Get();
    ShowTotals();
}

void Resources::ShowTotals() {
    Show({playerMoneyGar, playerMoneyShop, upMoney}, money);
    Show({playerGemGar, playerGemShop}, gem);
}

void Resources::ChangeMoney(int quantity) {
    Change(money, quantity, Stored::Money);
    ShowTotals();
}

void Resources::ChangeGems(int quantity) {
    Change(gem, quantity, Stored::Gems);
    ShowTotals();
}

void Resources::GetPremiumRes() {
    // At level 10 this gives 30 gems and 70 coins.
    const int gems = Map::curLevel + 20, coins = 2 * Map::curLevel + 50;
    gemPlus->text = "+" + std::to_string(gems);
    ChangeGems(gems);
    coinPlus->text = "+" + std::to_string(coins);
    ChangeMoney(coins);
    premiumPlus->Play();
}

void Resources::ShowX2Reward() {
    if (nowX2) return;
    isX2 = true;
    NetAdapter::instance->ShowRewarded();
}

void Resources::GetX2() {
    // Set, not multiplied, so a second call still leaves 2. Neither `isX2` nor `nowX2` changes
    // here.
    x2 = 2;
    for (const auto& label : x2Text) label->colour = DoublerGold;
}

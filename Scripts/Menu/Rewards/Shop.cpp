/*
 * Runs the shop window: its opening and closing behind a transition, the category tabs, purchases
 * with gems, and two rewards paid for by videos. A purchase takes two steps: OpenBuyCoins or
 * OpenBuyChest remembers the chosen number and shows the window, then BuyCoins or BuyChest charges
 * for that number. Free rewards are shared with TimerManager through static flags: the shop raises
 * them, and UpdateServerTime acts on them and clears them.
 */
#include "Scripts/Menu/Rewards/Shop.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Services/Device.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Menu/Profile/SubMenu.h"
#include "Scripts/Menu/Rewards/LootBox.h"
#include "Scripts/Menu/Rewards/ShopScrolling.h"
#include "Scripts/Menu/Rewards/TimerManager.h"

namespace {

/// After this long the transition hides the whole screen.
constexpr float TransitionTime = 0.3f;

/// By entrance.
constexpr std::array FirstCategory{Shop::Gems, Shop::Coins, Shop::Fuel};

void Offer(const Shop::TradeWindow& window, Sprite picture, int price) {
    window.picture->sprite = picture;
    window.crystCost->text = price;
    window.node->SetActive(true);
}

}  // namespace

void Shop::OnStart() {
    freeBox.watchAd = subMenu->watchAd[SubMenu::FreeChest];
    freeBox.timerAd = subMenu->timerAd[SubMenu::FreeChest];
    freeBox.timerGarage = subMenu->timerGarage[0];
    freeCoin.watchAd = subMenu->watchAd[SubMenu::FreeCoins];
    freeCoin.timerAd = subMenu->timerAd[SubMenu::FreeCoins];
    freeCoin.timerGarage = subMenu->timerGarage[1];
    freeCoin.subIcon = subMenu->subIcon[0];
    // The stored countdowns cannot be worked out before the time is known, so they are only
    // requested here.
    isUpdateFreeBox = isUpdateFreeCoin = true;
}

void Shop::OnFrame() {
    freeBox.CountDown(Clock::UnscaledFrameTime());
    freeCoin.CountDown(Clock::UnscaledFrameTime());
}

void Shop::OpenShop(int cat) {
    // A close still waiting for its transition would otherwise hide the shop that is being opened.
    StopSequences();
    Run(Open(cat));
}

Sequence Shop::Open(int cat) {
    transLobby->Play();
    Menu::instance->isShopOpen = true;
    if (cat == AtStart) shopScrolling->Rewind();
    RefreshFreeRewards();
    co_await Seconds(TransitionTime);

    shopWin->SetActive(true);
    if (cat != AtStart) MoveSlots(FirstCategory.at(cat));
    // Without a known time the free rewards cannot be timed, so that counts as offline too.
    SetOffline(!Device::Current().IsOnline() || !dtc->HasTime());
}

void Shop::CloseShopMenu() {
    StopSequences();
    Run(Close());
}

Sequence Shop::Close() {
    transLobby->Play();
    co_await Seconds(TransitionTime);
    Menu::instance->isShopOpen = false;
    CloseBuySlots();
    shopWin->SetActive(false);
    Menu::instance->lockGarWin->Get<Image>()->SetEnabled(false);
}

void Shop::MoveSlots(int slotNum) {
    if (slotNum == prevSelect) return;
    Select(slotNum);
    shopScrolling->GlideTo(slotNum);
}

// ShopScrolling calls this on each step in which no glide runs, so without the early return the
// tab's animation would restart all the time.
void Shop::Select(int slotNum) {
    if (slotNum == prevSelect) return;
    selectCat[prevSelect]->Play(Clips::SelectCatButHide);
    category[prevSelect]->SetEnabled(false);
    selectCat[slotNum]->Play(Clips::SelectCatButShow);
    category[slotNum]->SetEnabled(true);
    prevSelect = slotNum;
}

void Shop::OpenBuyCoins(int i) {
    const CoinPack& pack = CoinPacks.at(i - 1);
    // Packs are numbered from 1: i = 2 is CoinPacks[1], 20000 coins for 200 gems. A number outside
    // the list throws here, before it can be remembered for BuyCoins.
    curCoinSlot = i;
    coinQuant->text = buyText.Now() + " " + pack.amount;
    Offer(coinBuyWin, coinSlots[i - 1], pack.price);
}

void Shop::OpenBuyChest(int i) {
    const ChestOffer& chest = ChestOffers.at(i - 1);
    curChestSlot = i;
    for (const auto& label : rarChest) label->SetEnabled(label == rarChest[i - 1]);
    moneyMin->text = chest.moneyMin;
    detailsMin->text = chest.detailsMin;
    Offer(chestBuyWin, chestSlots[i - 1], chest.price);
}

// Returns whether the gems were taken; the caller hands out the goods only then. A balance equal
// to the price is enough. A refusal plays the price's animation and leaves the window open.
bool Shop::Pay(const TradeWindow& window, int price) {
    if (Resources::gem < price) {
        window.crystCost->Get<Animation>()->Play();
        return false;
    }
    Resources::instance->ChangeGems(-price);
    window.resources->Play();
    CloseBuySlots();
    return true;
}

void Shop::BuyCoins() {
    const CoinPack& pack = CoinPacks[curCoinSlot - 1];
    if (!Pay(coinBuyWin, pack.price)) return;
    Resources::instance->ChangeMoney(pack.coins);
    Settings::Play(audioSource);
}

void Shop::BuyChest() {
    const ChestOffer& chest = ChestOffers[curChestSlot - 1];
    if (Pay(chestBuyWin, chest.price)) LootBox::instance->OpenLootBoxA(ChestParams::Of(chest.kind));
}

void Shop::CloseBuySlots() {
    coinBuyWin.node->SetActive(false);
    chestBuyWin.node->SetActive(false);
}

void Shop::RefreshFreeRewards() {
    // Raised before the call, because UpdateServerTime is what answers these requests.
    isUpdateFreeBox = isUpdateFreeCoin = true;
    dtc->UpdateServerTime();
}

void Shop::SetOffline(bool isOffline) {
    freeBox.SetOffline(isOffline);
    freeCoin.SetOffline(isOffline);
    offlinePanel->SetActive(isOffline);
    categoriesObj->SetActive(!isOffline);
}

void Shop::ShowFreeBoxReward() { Request(freeBox, isBoxReward); }

void Shop::ShowFreeCoinReward() { Request(freeCoin, isCoinReward); }

void Shop::Request(const FreeReward& reward, bool& isPending) {
    if (!reward.IsAvailable() || !dtc->HasTime() || offlinePanel->IsActive()) return;
    isPending = true;
    NetAdapter::instance->ShowRewarded();
}

// The result is not needed: TimerManager opens the chest when it finds isFreeBox set. Coins have
// no such step there, so GetFreeCoin pays them itself.
void Shop::GetFreeBox() { Claim(freeBox, isFreeBox); }

void Shop::GetFreeCoin() {
    if (Claim(freeCoin, isFreeCoin)) Resources::instance->ChangeMoney(FreeCoins);
}

bool Shop::Claim(FreeReward& reward, bool& isClaimed) {
    if (!Device::Current().IsOnline() || !reward.IsAvailable()) return false;
    // Starts the whole wait again at once; the stamp that lets it survive a restart is stored by
    // the call below.
    reward.Resume(reward.timer);
    isClaimed = true;
    dtc->UpdateServerTime();
    return true;
}

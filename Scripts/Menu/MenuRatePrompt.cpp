/*
 * Asks once for a rating, sends players who give many stars to the store and thanks the rest at
 * once. Coins are paid in Thank, which after a store visit waits until the app regains focus.
 */
#include "Engine/Animation/Animation.h"
#include "Engine/Services/Device.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/System/BuildSettings.h"

namespace {

constexpr int PromptLevel = 2;
/// From this many stars the player is taken to the store.
constexpr int GoodRating = 4;
constexpr int ThanksCoins = 100;

}  // namespace

void Menu::RateMe() {
    if (buildSettings.skipRatePrompt || !saveLoadManager->stageLoad.road[PromptLevel] || Stored::RateMe.Get() == 1)
        return;
    OpenOrder(true);
    // Stored as soon as the prompt opens, so it won't return even if it is left unanswered.
    Stored::RateMe.Set(1);
    Store::Save();
}

void Menu::OpenOrder(bool open) {
    lockLobWin->Get<Animation>()->Play(open ? Clips::Lock : Clips::UnLock);
    orderWin->SetActive(open);
}

void Menu::GetStar(int k) {
    curOrderStar = k;
    // A first choice of 3 closes the prompt with thanks. After a first choice of 5, a change to 3
    // only redraws the stars, and OpenMarket then thanks without the store.
    if (k < GoodRating && !orderStarChange) {
        orderWin->SetActive(false);
        Thank();
    } else {
        orderStarChange = true;
    }
    for (int index = 0; index < std::ssize(star); ++index) star[index]->Child(0)->SetActive(index < k);
    orderButtons->SetActive(true);
}

void Menu::OpenMarket() {
    OpenOrder(false);
    if (curOrderStar < GoodRating) return Thank();
    Device::Current().OpenUrl("market://details?id=" + buildSettings.storeId);
    isSubmited = true;
}

void Menu::OnFocus(bool hasFocus) {
    // The flag is consumed, so later returns to the app pay nothing.
    if (!hasFocus || !std::exchange(isSubmited, false)) return;
    Thank();
    // OpenOrder has already lifted the cover, so it is put back for the thanks window.
    lockLobWin->Get<Animation>()->Play(Clips::Lock);
}

void Menu::Thank() {
    orderThanksWin->SetActive(true);
    Resources::instance->ChangeMoney(ThanksCoins);
}

void Menu::CloseThanksOrder() {
    orderThanksWin->SetActive(false);
    lockLobWin->Get<Animation>()->Play(Clips::UnLock);
}

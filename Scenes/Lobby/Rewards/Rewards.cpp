/*
 * Connects the reward managers to each other, loads waits and prices from the tuning data, adds
 * the lobby's buttons and then calls the builders of the separate windows. The managers are the
 * shared state: the builders read their numbers from them and store nodes in them. Wiring
 * therefore comes first.
 */
#include "Scenes/Lobby/Rewards/Rewards.h"

#include "Engine/Core/Data.h"
#include "Scenes/Lobby/Rewards/Showpieces.h"
#include "Scripts/Menu/Garage/CarColors.h"
#include "Scripts/Menu/Garage/ModDetails.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Menu/Profile/SubMenu.h"
#include "Scripts/Menu/Rewards/LootBox.h"
#include "Scripts/Menu/Rewards/Shop.h"
#include "Scripts/Menu/Rewards/TimerManager.h"
#include "Scripts/System/Cheat.h"

using namespace Kit;

namespace {

// Accepts 1 to 86399 seconds and reports anything else against the data entry it came from, so 0
// and a full day of 86400 are both refused.
int Wait(const Data& seconds) {
    if (seconds.Int() < 1 || seconds.Int() >= 24 * 60 * 60) seconds.Fail("must be a wait of less than a day");
    return seconds.Int();
}

void WireManagers(const Managers& managers) {
    const auto timers = managers.Get<TimerManager>();
    const auto lootBox = managers.Get<LootBox>();
    const auto shop = managers.Get<Shop>();
    const Data tuning = Data::Load("Tuning/Rewards.json");

    timers->lootBox = lootBox;
    timers->shop = shop;
    timers->hoursInfo = Text("time.hours");
    timers->minutesInfo = Text("time.minutes");
    timers->lessMinute = Text("time.lessMinute");
    for (int slot = 0; slot < LootBox::SlotCount; ++slot) {
        // Boxes are looked up by the key of the chest's look and not by position, so a slot's kind
        // needs an entry under that key.
        const Data box = tuning["boxes"][ChestLook::Of(ChestKind(slot)).key];
        timers->fullTime[slot] = Wait(box["waitSeconds"]);
        lootBox->lootCost[slot] = box["skipGems"].Int();
    }

    lootBox->dtc = timers;
    lootBox->modDetails = managers.Get<ModDetails>();
    lootBox->carColors = managers.Get<CarColors>();
    lootBox->audioSource = lootBox->node->Add<AudioSource>();
    lootBox->clip = {"Sound/chest-drop", "Sound/window-open", "Sound/tab"};

    shop->dtc = timers;
    shop->subMenu = managers.Get<SubMenu>();
    shop->audioSource = shop->node->Add<AudioSource>("Sound/coins");
    // The two free gifts go through the same range check as the chests' waits.
    shop->freeBox.timer = Wait(tuning["freeChestSeconds"]);
    shop->freeCoin.timer = Wait(tuning["freeCoinsSeconds"]);
}

void AddButtons(const Lobby& lobby) {
    const auto menu = lobby.managers.Get<Menu>();
    const auto lootBox = lobby.managers.Get<LootBox>();
    const auto shop = lobby.managers.Get<Shop>();

    const PushButton loot = TileButton(lobby.Slot(BottomSlot::Loot), Face::Neutral, "loot", Text("loot.button"), Fill(),
                                       BIND(lootBox, LootBox::ShowBDW, true));
    // The badge is hidden at first, and Menu keeps its node under ChestBadge to show it.
    menu->notify[Menu::ChestBadge] = Hide(Badge(loot.node));
    TileButton(lobby.Slot(BottomSlot::Shop), Face::Neutral, "shop", Text("shop.title"), Fill(),
               BIND(menu, Menu::OpenShop, true));
    // Both plus buttons open the same shop and differ in the place passed to it, given as an int.
    IconButton(lobby.coinPlusSlot, Face::Buy, "plus", Fill(), BIND(shop, Shop::OpenShop, int{Shop::AtCoins}));
    IconButton(lobby.gemPlusSlot, Face::Buy, "plus", Fill(), BIND(shop, Shop::OpenShop, int{Shop::AtGems}));

    const Place testPlace = At(Anchor::Top, {-400, -Lobby::TopBarHeight - 24}, {110, 104});
    // The test button is created hidden and handed to Cheat, which holds the node to reveal it.
    lobby.managers.Get<Cheat>()->boxTestButton =
        Hide(IconButton(lobby.sideButtons, Face::Special, "loot", testPlace, BIND(lootBox, LootBox::GetLootBox)).node);
}

}  // namespace

void BuildRewards(const Lobby& lobby) {
    // This must stay first: AddBoxWindow copies fullTime and lootCost into its labels while it
    // builds, and later changes to them would not alter those texts.
    WireManagers(lobby.managers);
    AddButtons(lobby);
    AddBoxWindow(lobby);
    AddShopWindow(lobby);
    AddNewBoxPopup(lobby);
    AddChestWindow(lobby);
}

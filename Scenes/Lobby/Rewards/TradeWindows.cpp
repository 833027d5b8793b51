/*
 * Builds the two windows in which the player confirms a purchase, one for coins and one for
 * chests. They share a frame with a picture and a price button, and differ in the terms shown
 * above the price. The parts go into the shop's own fields, through which it fills in the offer.
 */
#include "Scenes/Lobby/Rewards/Rewards.h"
#include "Scenes/Lobby/Rewards/Showpieces.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Menu/Rewards/Shop.h"

using namespace Kit;

namespace {

/// The goods on the left and the price on the right. Returns the box above the price.
Ref<Node> AddTradeWindow(Ref<Node> parent, Ref<Shop> shop, Shop::TradeWindow& trade, Binding buy) {
    const Window window = MakeWindow(parent, "Trade", Text("shop.trade"), {1020, 600});
    CloseButton(window, BIND(shop, Shop::CloseBuySlots));
    trade.node = window.node;
    const auto showcase = Showcase(window.body, Palette::Gold, At(Anchor::Left, {6, 0}, {460, 456}));
    trade.picture = Art(showcase, {}, At({0, 10}, {400, 374}));

    const auto side = Group(window.body, "Side", Fill(490, 4, 8, 0));
    trade.crystCost = IconTextButton(side, Face::Buy, "gem", "", Across(Anchor::Bottom, 0, 124), std::move(buy)).label;
    trade.crystCost->size = 56;
    const auto price = trade.crystCost->node;
    // The keys of the shake are absolute positions, so they are built around where the price lies
    // now and end there again. The price must have its place before this is read.
    const float rest = price->LocalPosition().x;
    Animate(price)
        ->Define()
        .X(price,
           {{0, rest}, {0.05f, rest - 20}, {0.13f, rest + 20}, {0.21f, rest - 14}, {0.29f, rest + 8}, {0.36f, rest}})
        .Tint(trade.crystCost, {{0.4f, Palette::Red}, {0.7f, White}})
        .Event(0, [=] { Settings::PlayOnce(shop->audioSource, "Sound/denied"); });
    // The price button is 124 high, so 136 leaves a gap of 12 above it.
    return Group(side, "Terms", Fill(0, 0, 0, 136));
}

}  // namespace

void AddTradeWindows(const Lobby& lobby, Ref<Node> window) {
    const auto shop = lobby.managers.Get<Shop>();

    const auto coins = AddTradeWindow(window, shop, shop->coinBuyWin, BIND(shop, Shop::BuyCoins));
    shop->buyText = Text("shop.buy");
    const auto well = Well(coins, Fill());
    Icon(well, "coin", At({0, 56}, {130, 130}));
    shop->coinQuant = Heading(well, "", 54, Across(Anchor::Centre, -70, 80, 22));

    const auto chest = AddTradeWindow(window, shop, shop->chestBuyWin, BIND(shop, Shop::BuyChest));
    // The names lie on top of each other, so only one should be visible at a time. Entry i of
    // rarChest belongs to entry i of ChestOffers.
    for (size_t i = 0; i < Shop::ChestOffers.size(); ++i) {
        const ChestLook look = ChestLook::Of(Shop::ChestOffers[i].kind);
        shop->rarChest[i] = Line(chest, look.name, 56, Across(Anchor::Top, 0, 80), Anchor::Centre, look.light);
    }
    shop->moneyMin = Fact(chest, "coin", Text("shop.atLeast"), "", Across(Anchor::Bottom, 120, 112));
    shop->detailsMin = Fact(chest, "cards", Text("shop.cards"), "", Across(Anchor::Bottom, 0, 112));
}

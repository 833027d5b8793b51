/*
 * Builds the shop window, hidden at first, with the player's money, gems and fuel on a bar along
 * its top, and the roller door that covers a change of screen. The labels, nodes and animations
 * made here are stored in Shop and Resources, which is how those managers reach them afterwards.
 * AddShopWindow is the way in, and it needs the shop's audio source to be set already, because the
 * door keeps the one it is given.
 */
#include "Scenes/Lobby/Rewards/Rewards.h"
#include "Scenes/Lobby/Rewards/Showpieces.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Menu/Rewards/Shop.h"

using namespace Kit;

namespace {

void AddWalletBar(const Lobby& lobby, Ref<Node> window) {
    const auto shop = lobby.managers.Get<Shop>();
    const auto wallet = lobby.managers.Get<Resources>();
    const auto bar = Art(window, "Ui/Kit/top-bar", Across(Anchor::Top, 0, Lobby::TopBarHeight))->node;
    Icon(bar, "shop", At(Anchor::Left, {28, 10}, {70, 70}));
    Line(bar, Text("shop.title"), 54, At(Anchor::Left, {112, 10}, {330, 70}), Anchor::Left, Palette::Cream);

    wallet->playerMoneyShop = Counter(bar, "coin", At({-280, 9}, {320, 62}));
    wallet->playerGemShop = Counter(bar, "gem", At({60, 9}, {260, 62}));
    wallet->playerFuelShop = Counter(bar, "fuel", At({340, 9}, {200, 62}));
    wallet->playerFuelShop->size = 53;
    wallet->playerFuelShop->node->layout->size.y += 24;
    IconButton(bar, Face::Race, "close", At(Anchor::Right, {-24, 5}, {112, 84}), BIND(shop, Shop::CloseShopMenu));

    // The coin pulse also sets off the fountain at its start, so one play of the pulse gives both.
    // The gem pulse has no such event.
    const auto coins = Fountain(window, {0, -40}, {IconSprite("coin")}, 60, 1700);
    shop->coinBuyWin.resources = Pulse(wallet->playerMoneyShop->node->Parent());
    shop->coinBuyWin.resources->Define().Event(0, [=] { coins->Play(); });
    shop->chestBuyWin.resources = Pulse(wallet->playerGemShop->node->Parent());
}

/// A roller door that comes down over the screen, and goes up again on what has changed behind it.
Ref<Animation> Shutter(Ref<Node> layer, Ref<AudioSource> sound) {
    constexpr float SlatHeight = 90, StripeWidth = 118, Shut = 0.27f, Opening = 0.36f, Gone = 0.62f;
    constexpr Vec2 Size{3840, 1530};
    // Half the door's height, 765, and one whole height above that, 2295, so the door travels
    // exactly its own height.
    constexpr float Lowered = Size.y / 2, Raised = Lowered + Size.y;
    const auto holder = Group(layer, "transLobby");
    const auto cover = Hide(Cover(holder, "Cover")->node);

    const auto door = Group(cover, "Door", At(Anchor::Bottom, {}, Size));
    // 1530 / 90 gives 17 whole slats. A height that is no multiple of 90 would let the last one
    // stick out.
    for (float y = 0; y < Size.y; y += SlatHeight) {
        const auto slat = Art(door, {}, Across(Anchor::Bottom, y, SlatHeight), Colour::Hex(0x474e60))->node;
        Art(slat, {}, Across(Anchor::Top, -6, 14), Colour::Hex(0x6b7488));
        Art(slat, {}, Across(Anchor::Bottom, 0, 22), Colour::Hex(0x343949));
        Art(slat, {}, Across(Anchor::Top, 0, 6), Palette::Outline);
    }
    // The tiles are 120 wide but 118 apart, so neighbours overlap by 2 and leave no seam.
    for (float x = 0; x < Size.x; x += StripeWidth)
        Art(door, "Ui/Kit/hazard", At(Anchor::BottomLeft, {x, -2}, {120, 70}));
    Art(door, "Start/logo", At(Anchor::Bottom, {0, 380}, {900, 390}));

    // The door is down from 0.27 to 0.36, and that pause hides the change behind it. The cover is
    // switched off at 0.62, once the door is up.
    const auto animation = Animate(holder);
    animation->Define()
        .Active(cover, 0, true)
        .Event(0, [=] { Settings::PlayOnce(sound, "Sound/swipe"); })
        .Y(door, {{0, Raised}, {Shut, Lowered, Ease::In}, {Opening, Lowered}, {Gone, Raised, Ease::In}})
        .Active(cover, Gone, false);
    return animation;
}

}  // namespace

void AddShopWindow(const Lobby& lobby) {
    const auto shop = lobby.managers.Get<Shop>();
    const auto window = Hide(Cover(lobby.windows, "shopWin", Palette::Outline)->node);
    Art(window, "Lobby/garage", At({}, {2560, 1440}), Colour::Grey(0.6f));
    AddShopStrip(lobby, window);
    AddWalletBar(lobby, window);
    AddTradeWindows(lobby, window);
    shop->shopWin = window;
    shop->transLobby = Shutter(lobby.popups, shop->audioSource);
}

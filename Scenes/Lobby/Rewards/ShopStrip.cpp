/*
 * Fills the shop with a sideways strip of cards and a row of tabs above it. Strip keeps a running
 * x, so the order of the calls that add shelves and cards is their order on screen. On the way it
 * records a scroll position for each shelf in ShopScrolling, while the labels, pictures and tabs
 * are stored in Shop. The tabs call Shop::MoveSlots with their category. End comes last, because
 * it takes the strip's width from the position of the coins shelf.
 */
#include "Scenes/Lobby/Rewards/Rewards.h"
#include "Scenes/Lobby/Rewards/Showpieces.h"
#include "Scripts/Menu/Rewards/ShopScrolling.h"

using namespace Kit;

namespace {

constexpr Vec2 PanelSize{1880, 810}, CardSize{342, 620};
// Gap parts the cards within a shelf, and ShelfGap parts one shelf from the next.
constexpr float ViewMargin = 24, Gap = 14, ShelfGap = 48, Margin = 16;
/// The scroller takes the last shelf up to this much further on narrow screens.
constexpr float ScreenAllowance = 300;

struct CategoryLook {
    const char *text, *icon;
};
// The table is indexed by Shop's category, so its rows must keep the order of that enum.
constexpr std::array<CategoryLook, Shop::CategoryCount> Categories{{{"shop.gifts", "gift"},
                                                                    {"shop.chests", "loot"},
                                                                    {"shop.premium", "star"},
                                                                    {"shop.fuel", "fuel"},
                                                                    {"shop.gems", "gem"},
                                                                    {"shop.coins", "coin"}}};

/// Lays shelves of cards along the strip, from left to right.
class Strip {
public:
    // The content is read from shopScroll here, so the scroller must have been created and
    // assigned before a Strip is made.
    explicit Strip(Ref<ShopScrolling> scroller) : scroller(scroller), content(scroller->shopScroll->content) {}

    // `cards` must match the number of AddCard calls that follow, since the sign's width is worked
    // out from it in advance: two cards give 2 * 356 - 14 = 698.
    void BeginShelf(Shop::Category category, int cards) {
        // AddCard leaves x one Gap past the last card, so just the difference is added to make the
        // full ShelfGap. The first shelf already starts at the margin.
        if (category != Shop::Free) x += ShelfGap - Gap;
        // Positions are how far the content must move, hence zero or negative. The first shelf
        // gets 0; after its two cards x is 16 + 712 + 34 = 762, so the second gets -746.
        scroller->catPos[category] = Margin - x;
        const auto sign = Well(content, At(Anchor::TopLeft, {x, -16}, {float(cards) * (CardSize.x + Gap) - Gap, 78}));
        Icon(sign, Categories[category].icon, At(Anchor::Left, {18, 2}, {56, 56}));
        Heading(sign, Text(Categories[category].text), 42, Fill(88, 4, 150, 8), Anchor::Left);
        Art(sign, "Ui/Kit/hazard", At(Anchor::Right, {-22, 2}, {72, 42}));
    }

    Ref<Node> AddCard(Caption title, Sprite picture, Colour light) {
        const auto card = Card(content, At(Anchor::TopLeft, {x, -108}, CardSize));
        // Moves on to the next card's left edge, which BeginShelf relies on too.
        x += CardSize.x + Gap;
        Line(card, std::move(title), 42, Across(Anchor::Top, -14, 60, Margin), Anchor::Centre, light);
        const auto showcase = Showcase(card, light, Across(Anchor::Top, -80, 330, Margin));
        // The picture's box is twice the sprite's size, limited on each axis: 100 by 100 becomes
        // 200 by 200, while 200 by 200 is cut to 296 by 280.
        Art(showcase, picture, At({0, 8}, glm::min(picture.Size() * 2.f, Vec2(296, 280))));
        return card;
    }

    /// Ends the strip with a stack of stock, for the screens on which it goes further.
    void End() {
        const auto stock = Group(content, "Stock", At(Anchor::BottomRight, {0, 34}, {ScreenAllowance, 420}));
        Icon(stock, "crate", At(Anchor::BottomLeft, {0, 0}, {170, 170}));
        Icon(stock, "barrel", At(Anchor::BottomLeft, {128, -2}, {180, 180}));
        Art(stock, "Lobby/Goods/coins-3", At(Anchor::BottomLeft, {14, 140}, {264, 220}));
        // The width is one view (1880 - 48 = 1832) plus the distance to the coins shelf, so that
        // shelf can be scrolled to the left edge. Subtracting works as adding because the position
        // is negative.
        content->layout->size.x = PanelSize.x - 2 * ViewMargin - scroller->catPos[Shop::Coins];
        // Must follow the width above, which needs the unshifted position. The coins shelf now
        // stops 300 short of the left edge.
        scroller->catPos[Shop::Coins] += ScreenAllowance;
        // Fuel has no shelf, so BeginShelf never sets its entry. It is placed 48 before the gems,
        // whose position must be known by now.
        scroller->catPos[Shop::Fuel] = scroller->catPos[Shop::Gems] + ShelfGap;
    }

private:
    Ref<ShopScrolling> scroller;
    Ref<Node> content;
    float x = Margin;
};

Place Foot() { return Across(Anchor::Bottom, 16, 104, Margin); }

/// A line between a card's picture and its foot.
void AddAmount(Ref<Node> card, std::string_view icon, Caption text, float x = 8, float width = 270) {
    Counter(card, icon, At(Anchor::Bottom, {x, 134}, {width, 60}))->text = std::move(text);
}

// Fills in a reward that belongs to Shop, so the labels remain reachable after the build. The
// timer, the offline notice and the video button share the card's foot, and none is hidden here;
// their visibility has to be settled elsewhere.
void AddFreeReward(Ref<Node> card, FreeReward& reward, std::string offer, Binding request) {
    Tappable(card, std::move(request));
    reward.offer = std::move(offer);
    const auto well = Well(card, Foot());
    reward.timerBut = Line(well, "", 46, Fill(20, 6, 20, 10));
    reward.offlineSlot = Line(well, Text("shop.offline"), 40, Fill(20, 6, 20, 10), Anchor::Centre, Palette::Red);
    reward.adImg = Group(card, "Video", Foot());
    reward.costBut = ButtonPlate(reward.adImg, "Ui/Kit/button-special", "video", "FREE", Fill());
}

void AddGifts(Strip& strip, Ref<Shop> shop) {
    strip.BeginShelf(Shop::Free, 2);
    const ChestLook chest = ChestLook::Of(ChestKind::Ordinary);
    const auto box = strip.AddCard(chest.name, chest.closed, chest.light);
    AddAmount(box, "loot", "x1");
    AddFreeReward(box, shop->freeBox, "FREE", BIND(shop, Shop::ShowFreeBoxReward));

    const std::string amount = "+" + std::to_string(Shop::FreeCoins);
    const auto coins = strip.AddCard(Text("shop.coins"), "Lobby/Goods/coins-1", Palette::Green);
    AddAmount(coins, "coin", amount);
    AddFreeReward(coins, shop->freeCoin, amount, BIND(shop, Shop::ShowFreeCoinReward));
}

void AddChests(Strip& strip, Ref<Shop> shop) {
    strip.BeginShelf(Shop::Chests, int(Shop::ChestOffers.size()));
    // Offers are numbered from 1 for OpenBuyChest but stored from 0 in chestSlots. The increment
    // sits in the last statement so that the earlier lines see the current number.
    for (int i = 1; const Shop::ChestOffer& offer : Shop::ChestOffers) {
        const ChestLook look = ChestLook::Of(offer.kind);
        shop->chestSlots[i - 1] = look.closed;
        const auto card = strip.AddCard(look.name, look.closed, look.light);
        AddAmount(card, "coin", offer.moneyMin, -70, 146);
        AddAmount(card, "cards", offer.detailsMin, 88, 136);
        ButtonPlate(card, "Ui/Kit/button-buy", "gem", offer.price, Foot());
        Tappable(card, BIND(shop, Shop::OpenBuyChest, i++));
    }
}

/// What every player has anyway.
void AddPremium(Strip& strip) {
    strip.BeginShelf(Shop::Premium, 2);
    // These cards have no tap action or price; a green check mark stands where other cards have
    // their button.
    const auto addPerk = [&](const char* title, Sprite picture, const char* text) {
        const auto card = strip.AddCard(Text(title), picture, Palette::Amber);
        Paragraph(card, Text(text), 29, Across(Anchor::Bottom, 104, 102, Margin + 4));
        const auto mark = Counter(card, "check", At(Anchor::Bottom, {8, 28}, {280, 66}));
        mark->text = Text("shop.yours");
        mark->colour = Palette::Green;
    };
    addPerk("loot.bonus", IconSprite("gift"), "shop.bonusPerk");
    addPerk("shop.fuel", IconSprite("fuel"), "shop.fuelPerk");
}

/// Gems are not for sale, so these cards say where they come from.
void AddGems(Strip& strip) {
    // The count of 2 must match the two cards below, which carry a hint in place of a price and
    // can't be tapped.
    strip.BeginShelf(Shop::Gems, 2);
    const Place hint = Across(Anchor::Bottom, 24, 176, Margin + 6);
    Paragraph(strip.AddCard(Text("shop.races"), "Lobby/Goods/gems-2", Palette::Violet), Text("shop.racesHint"), 30,
              hint);
    Paragraph(strip.AddCard(Text("shop.tasks"), "Lobby/Goods/gems-1", Palette::Violet), Text("shop.tasksHint"), 30,
              hint);
}

void AddCoins(Strip& strip, Ref<Shop> shop) {
    strip.BeginShelf(Shop::Coins, int(Shop::CoinPacks.size()));
    for (int i = 1; const Shop::CoinPack& pack : Shop::CoinPacks) {
        // The pack's number also builds the names of its picture and text: the first uses
        // "coins-1" and "shop.pack1". Adding a pack to CoinPacks therefore calls for a picture and
        // a text with the next number.
        shop->coinSlots[i - 1] = "Lobby/Goods/coins-" + std::to_string(i);
        const auto card = strip.AddCard(Text("shop.pack" + std::to_string(i)), shop->coinSlots[i - 1], Palette::Gold);
        AddAmount(card, "coin", pack.amount);
        ButtonPlate(card, "Ui/Kit/button-buy", "gem", pack.price, Foot());
        Tappable(card, BIND(shop, Shop::OpenBuyCoins, i++));
    }
}

void AddTab(Ref<Node> bar, Ref<Shop> shop, int category) {
    constexpr float Pitch = 356, Lift = 14;
    const auto [text, icon] = Categories[category];
    // The fuel tab is hidden, so the categories after it move one place to the left. That leaves
    // places 0 to 4, centred on 2, with x running from -712 to 712.
    const int position = category - (category > Shop::Fuel);
    const auto holder = Group(bar, "Tab", At({Pitch * float(position - 2), 0}, {Pitch - 12, 104}));
    holder->SetActive(category != Shop::Fuel);

    const PushButton tab =
        IconTextButton(holder, Face::Neutral, icon, Text(text), Fill(), BIND(shop, Shop::MoveSlots, category));
    tab.label->size = 36;
    // The lit version lies over the plain button with the same icon and text, so selecting a tab
    // just switches this group on.
    const auto lit = Group(tab.node, "Lit");
    shop->category[category] = ButtonPlate(lit, "Ui/Kit/button-select", icon, Text(text), Fill());
    shop->category[category]->size = 38;

    shop->selectCat[category] = Animate(holder);
    // The clips set the height outright, from 0 to Lift and back, which works because the holder
    // was placed at a height of 0.
    Animate(holder)->Define(Clips::SelectCatButShow).Active(lit, 0, true).Y(holder, {{0, 0}, {0.2f, Lift, Ease::Back}});
    Animate(holder)->Define(Clips::SelectCatButHide).Active(lit, 0, false).Y(holder, {{0, Lift}, {0.15f, 0}});
    // The free tab starts out selected. These lines set by hand the state its show clip would end
    // in, lit and raised by 14, since no clip has played yet.
    lit->SetActive(category == Shop::Free);
    shop->category[category]->SetEnabled(category == Shop::Free);
    if (category == Shop::Free) holder->SetLocalPosition(holder->LocalPosition() + Vec2(0, Lift));
}

}  // namespace

void AddShopStrip(const Lobby& lobby, Ref<Node> window) {
    const auto shop = lobby.managers.Get<Shop>();
    const auto panel = Panel(window, At({0, -118}, PanelSize));

    const Place above = At(Anchor::Top, {0, 112}, {1768, 104});
    shop->categoriesObj = Group(panel, "Categories", above);
    for (int category = 0; category < Shop::CategoryCount; ++category) AddTab(shop->categoriesObj, shop, category);
    // The offline notice takes the very place of the tabs, so the two are not meant to be visible
    // together.
    shop->offlinePanel = Hide(Card(panel, above));
    Icon(shop->offlinePanel, "offline", At(Anchor::Left, {30, 2}, {80, 80}));
    Line(shop->offlinePanel, Text("shop.offlineNotice"), 42, Fill(130, 6, 130, 10), Anchor::Centre, Palette::Cream);

    // The scroller lives outside the window, so that it is ready before the window first shows.
    shop->shopScrolling = lobby.managers.Get<ShopScrolling>();
    shop->shopScrolling->shop = shop;
    // The scroll view has to be assigned before Strip is constructed on the next line, which takes
    // its content.
    shop->shopScrolling->shopScroll = Scroller(panel, Axis::Horizontal, 0, Fill(ViewMargin, 26, ViewMargin, 30));
    Strip strip(shop->shopScrolling);
    // The calls run from left to right and must keep gems before the end, as End derives positions
    // from the gems and coins shelves.
    AddGifts(strip, shop);
    AddChests(strip, shop);
    AddPremium(strip);
    AddGems(strip);
    AddCoins(strip, shop);
    strip.End();
}

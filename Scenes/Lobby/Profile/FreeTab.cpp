/*
 * Builds the tab of free rewards as four equal cards: coins, a chest, and the defence and rocket
 * boosters. All four buttons call SubMenu::WatchAdFree with their own reward. Behind each button
 * lies a status line, which comes into view when the button is hidden. SubMenu holds the buttons
 * and countdowns of the first two cards, StartBooster the buttons and titles of the boosters.
 */
#include "Scenes/Lobby/Profile/Profile.h"
#include "Scripts/Menu/Garage/StartBooster.h"
#include "Scripts/Menu/Profile/SubMenu.h"

using namespace Kit;

namespace {

const Place Foot = Across(Anchor::Bottom, 22, 96, 24);

// What callers still need of a finished card: the node to put a button on, and the title, which
// the booster cards pass on to StartBooster.
struct Offer {
    Ref<Node> card;
    Ref<Label> title;
};

// `key` names two texts: "free.coins" is the title and "free.coins.about" the paragraph below it.
Offer AddOffer(Ref<Node> panel, int column, const std::string& key, Sprite picture, Colour light) {
    const auto card = Card(panel, ProfileColumn(column, 4));
    Exhibit(card, picture, light, Across(Anchor::Top, -20, 300, 20));
    const auto title = Line(card, Text(key), 44, Across(Anchor::Top, -334, 62, 24));
    Paragraph(card, Text(key + ".about"), 31, Across(Anchor::Top, -408, 146, 24), Anchor::Top);
    return {card, title};
}

Ref<Label> AddStatus(Ref<Node> card, std::string_view icon, Caption text) {
    // Must stay within Foot to be covered by the button: it spans 34 to 110 from the card's bottom
    // and Foot 22 to 118, with side margins of 34 against 24.
    const auto well = Well(card, Across(Anchor::Bottom, 34, 76, 34));
    Icon(well, icon, At(Anchor::Left, {16, 2}, {52, 52}));
    return Line(well, std::move(text), 40, Fill(76, 4, 20, 8));
}

/// The video's button, over the countdown that takes its place.
PushButton AddTimedButton(Ref<Node> card, Ref<SubMenu> profile, int reward, Caption offer) {
    profile->timerAd[reward] = AddStatus(card, "clock", "");
    // This turns off the countdown's text alone. The well and the clock stay on, covered by the
    // button, so the text has to be enabled when the button is hidden.
    profile->timerAd[reward]->SetEnabled(false);
    const PushButton button =
        IconTextButton(card, Face::Buy, "video", std::move(offer), Foot, BIND(profile, SubMenu::WatchAdFree, reward));
    profile->watchAd[reward] = button.node;
    return button;
}

/// The video's button, over the mark of a booster that has been taken.
Ref<Node> AddBoosterButton(Ref<Node> card, Ref<SubMenu> profile, int reward) {
    // Added first so that the button lies over it. Its text is fixed, so nothing needs to refer to
    // it: hiding the button is enough.
    AddStatus(card, "check", Text("free.active"));
    return IconTextButton(card, Face::Special, "video", Text("free.take"), Foot,
                          BIND(profile, SubMenu::WatchAdFree, reward))
        .node;
}

}  // namespace

void BuildFreeTab(const Lobby& lobby, Ref<Node> panel) {
    const auto profile = lobby.managers.Get<SubMenu>();
    const Offer coins = AddOffer(panel, 0, "free.coins", "Lobby/Goods/coins-2", Palette::Gold);
    const PushButton coinButton = AddTimedButton(coins.card, profile, SubMenu::FreeCoins, "+500");
    // timerGarage has its own numbering, 1 for the coins and 0 for the chest, which is not the
    // order of the cards. timerAd and watchAd go by SubMenu's reward constants instead.
    profile->timerGarage[1] = coinButton.label;
    profile->subIcon[0] = Icon(coinButton.top, "coin", At(Anchor::Right, {-10, 0}, {54, 54}));
    // Moves the caption 28 to the left of where the button put it, to make room for the coin at
    // the right edge.
    coinButton.label->node->SetLocalPosition(coinButton.label->node->LocalPosition() - Vec2(28, 0));

    const Offer chest = AddOffer(panel, 1, "free.chest", "Lobby/Chests/ordinary", Palette::Green);
    profile->timerGarage[0] = AddTimedButton(chest.card, profile, SubMenu::FreeChest, "FREE").label;

    const auto boosters = lobby.managers.Get<StartBooster>();
    const Offer defence = AddOffer(panel, 2, "free.defence", IconSprite("shield"), Palette::Blue);
    // The title and the button go to StartBooster, not SubMenu, although the tap itself is still
    // handled by SubMenu.
    boosters->defText = defence.title;
    boosters->defBut = AddBoosterButton(defence.card, profile, SubMenu::DefenceBooster);
    const Offer rockets = AddOffer(panel, 3, "free.rockets", IconSprite("rocket"), Palette::Red);
    boosters->powerText = rockets.title;
    boosters->powerBut = AddBoosterButton(rockets.card, profile, SubMenu::RocketBooster);
}

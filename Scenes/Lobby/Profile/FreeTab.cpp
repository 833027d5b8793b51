#include "Scenes/Lobby/Profile/Profile.h"
#include "Scripts/Menu/Garage/StartBooster.h"
#include "Scripts/Menu/Profile/SubMenu.h"

using namespace Kit;

namespace {

const Place Foot = Across(Anchor::Bottom, 22, 96, 24);

struct Offer {
    Ref<Node> card;
    Ref<Label> title;
};

Offer AddOffer(Ref<Node> panel, int column, const std::string& key, Sprite picture, Colour light) {
    const auto card = Card(panel, ProfileColumn(column, 4));
    Exhibit(card, picture, light, Across(Anchor::Top, -20, 300, 20));
    const auto title = Line(card, Text(key), 44, Across(Anchor::Top, -334, 62, 24));
    Paragraph(card, Text(key + ".about"), 29, Across(Anchor::Top, -402, 146, 28), Anchor::Top);
    return {card, title};
}

/// The video's button, over the countdown that takes its place.
PushButton AddTimedButton(Ref<Node> card, Ref<SubMenu> profile, int reward, Caption offer) {
    const auto well = Well(card, Across(Anchor::Bottom, 34, 76, 34));
    Icon(well, "clock", At(Anchor::Left, {16, 2}, {52, 52}));
    profile->timerAd[reward] = Line(well, "", 40, Fill(76, 4, 20, 8));
    profile->timerAd[reward]->SetEnabled(false);
    const PushButton button =
        IconTextButton(card, Face::Buy, "video", std::move(offer), Foot, BIND(profile, SubMenu::WatchAdFree, reward));
    profile->watchAd[reward] = button.node;
    return button;
}

/// Returns the label that turns green once the booster has been taken.
Ref<Label> AddBoosterButton(const Offer& offer, Ref<SubMenu> profile, int reward) {
    IconTextButton(offer.card, Face::Special, "video", Text("free.take"), Foot,
                   BIND(profile, SubMenu::WatchAdFree, reward));
    return offer.title;
}

}  // namespace

void BuildFreeTab(const Lobby& lobby, Ref<Node> panel) {
    const auto profile = lobby.managers.Get<SubMenu>();
    const Offer coins = AddOffer(panel, 0, "free.coins", "Lobby/Goods/coins-2", Palette::Gold);
    const PushButton coinButton = AddTimedButton(coins.card, profile, SubMenu::FreeCoins, "+500");
    profile->timerGarage[1] = coinButton.label;
    profile->subIcon[0] = Icon(coinButton.top, "coin", At(Anchor::Right, {-10, 0}, {54, 54}));
    coinButton.label->node->SetLocalPosition(coinButton.label->node->LocalPosition() - Vec2(28, 0));

    const Offer chest = AddOffer(panel, 1, "free.chest", "Lobby/Chests/ordinary", Palette::Green);
    profile->timerGarage[0] = AddTimedButton(chest.card, profile, SubMenu::FreeChest, "FREE").label;

    const auto boosters = lobby.managers.Get<StartBooster>();
    boosters->defText = AddBoosterButton(AddOffer(panel, 2, "free.defence", IconSprite("shield"), Palette::Blue),
                                         profile, SubMenu::DefenceBooster);
    boosters->powerText = AddBoosterButton(AddOffer(panel, 3, "free.rockets", IconSprite("rocket"), Palette::Red),
                                           profile, SubMenu::RocketBooster);
}

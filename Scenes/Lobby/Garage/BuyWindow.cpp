/*
 * Builds the window that sells upgrades, with one page for each kind and two sets of buttons
 * below. It stores the parts in Upgrade, whose methods the buttons call, and gives the tutorial an
 * arrow that points at the plain buy button.
 */
#include "Scenes/Lobby/Garage/Pieces.h"
#include "Scenes/Widgets/Lesson.h"
#include "Scripts/Game/Tutorial.h"

using namespace Kit;

namespace {

constexpr float ButtonHeight = 108;

void AddPage(Ref<Node> body, Upgrade::Row& row, UpgradeKind kind) {
    constexpr float Left = 316;
    // All pages take the same place and start hidden, so no more than one should be shown at a
    // time.
    row.page = Hide(Card(body, Across(Anchor::Top, -6, 310)));
    row.inWindow = UpgradeGauge(row.page, kind, At(Anchor::Left, {20, 0}, {270, 270}),
                                At(Anchor::BottomRight, {-32, 30}, {636, 44}));
    Paragraph(row.page, Text(UpgradeKey(kind) + ".about"), 36, Fill(Left, 24, 28, 92), Anchor::Left);
}

PushButton AddCoinButton(Ref<Node> parent, Ref<Upgrade> upgrade, float x, float width) {
    return TextButton(parent, Face::Buy, "", At(Anchor::Bottom, {x, 0}, {width, ButtonHeight}),
                      BIND(upgrade, Upgrade::CloseAplyUpgrade));
}

}  // namespace

void AddBuyWindow(const Lobby& lobby) {
    const auto upgrade = lobby.managers.Get<Upgrade>();
    const Window window = MakeWindow(lobby.windows, "upgradeWin", "", {1060, 640});
    CloseButton(window, BIND(upgrade, Upgrade::CloseUpgradeWin));
    upgrade->upgradeWin = window.animation;
    // The title is made empty, and Upgrade holds its label to fill in.
    upgrade->upgradeName = window.title;
    upgrade->lvl = Text("upgrade.level");
    for (int kind = 0; kind < UpgradeKindCount; ++kind) AddPage(window.body, upgrade->rows[kind], UpgradeKind(kind));

    // Both lines below share this place, 12 above the buttons, so they are meant to take turns.
    const Place note = Across(Anchor::Bottom, ButtonHeight + 12, 48);
    upgrade->buyText = Line(window.body, Text("upgrade.buy"), 32, note, Anchor::Centre, Palette::Steel)->node;
    upgrade->maxBuyText = Heading(window.body, Text("upgrade.maxed"), 36, note)->node;

    const auto coins = upgrade->buyVariant[0] = Group(window.body, "Coins");
    const PushButton buy = AddCoinButton(coins, upgrade, 0, 420);
    upgrade->costCurText = buy.label;
    lobby.managers.Get<Tutorial>()->buyArrow = Lesson::Arrow(buy.node, Anchor::Left, {-12, 4}, 90);

    // The price stays within reach, for there may be no video to show.
    const auto offer = upgrade->buyVariant[1] = Hide(Group(window.body, "Offer"));
    // The buttons span -470 to -90 and -70 to 470, which leaves 20 between them and centres the
    // pair.
    upgrade->costCurAltText = AddCoinButton(offer, upgrade, -280, 380).label;
    IconTextButton(offer, Face::Special, "video", Text("upgrade.video"),
                   At(Anchor::Bottom, {200, 0}, {540, ButtonHeight}), BIND(upgrade, Upgrade::ShowFullUpgrade));
}

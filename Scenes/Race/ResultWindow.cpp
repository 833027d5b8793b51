/*
 * Builds the window that closes a race: a panel with four result rows and a total, a look for
 * victory and one for defeat, two buttons, a bonus offer and four fireworks. The pieces go into
 * the GameManager's fields, with their labels empty or at "0". One opening clip on the window
 * moves the panel, title, rows and looks together, so the helpers add their keys to that clip. The
 * buttons and the offer have clips of their own, made by Arrive, which are not set to play on show
 * here.
 */
#include "Engine/Graphics/Particles.h"
#include "Scenes/Race/Race.h"
#include "Scenes/Widgets/Kit.h"
#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/LoadScene.h"

using namespace Kit;

namespace {

constexpr Vec2 PanelSize{920, 690}, PanelCentre{0, 10};
// Four rows just fit. The last starts 146 + 3 * 92 = 422 below the panel's top and ends at 506,
// while the total's well begins at 690 - 164 = 526. A fifth row would run into the well.
constexpr float RowHeight = 84, RowPitch = 92;
/// The emblem stands this far to the left of the panel's centre, and the bonus offer to the right.
constexpr float SideOffset = 700;

/// The coins at a row's right end. They swell once they have been counted.
Ref<Label> AddCoins(Ref<Node> row, float size) {
    Icon(row, "coin", At(Anchor::Right, {-22, 1}, Vec2(1.2f * size)));
    const Layout box{{3.4f * size, 1.4f * size}, Anchor::Right, Anchor::Right, Anchor::Right};
    // The number ends to the left of the coin. For size 40 the coin is 48 wide and spans 22 to 70
    // from the right edge, and the text stops at 34 + 48 = 82, which leaves a gap of 12.
    const auto coins = Heading(row, "0", size, {box, {-34 - 1.2f * size, 1}}, Anchor::Right);
    // Longer than the next row takes to count, so that it plays once.
    Animate(coins->node)->Define().Scale(coins->node, {{0, 1}, {0.1f, 1.3f, Ease::Out}, {0.35f, 1}, {0.6f, 1}});
    return coins;
}

ResultRow AddRow(Ref<Node> panel, Clip& opening, int index, std::string_view icon, Caption name) {
    const auto row = Card(panel, Across(Anchor::Top, -146 - RowPitch * float(index), RowHeight, 44));
    Icon(row, icon, At(Anchor::Left, {18, 1}, {64, 64}));
    Line(row, std::move(name), 34, At(Anchor::Left, {98, 1}, {250, 50}), Anchor::Left, Palette::Cream);
    // Each row starts 0.07 s after the one above. Row 3 begins at 0.36 s and is in place at 0.56
    // s.
    const float start = 0.15f + 0.07f * float(index);
    opening.X(row, {{start, -70}, {start + 0.2f, 0, Ease::Out}}).Opacity(row, {{start, 0}, {start + 0.2f, 1}});
    return {.quantityText = Line(row, "", 38, At({24, 1}, {160, 54}), Anchor::Right),
            .plusText = Line(row, "", 27, At({156, 1}, {100, 40}), Anchor::Left, Palette::Green),
            .coinText = AddCoins(row, 40)};
}

void AddTotal(Ref<Node> panel, GameManager& game) {
    const auto well = Well(panel, Across(Anchor::Bottom, 44, 120, 42));
    Line(well, Text("result.total"), 48, At(Anchor::Left, {34, 2}, {340, 70}), Anchor::Left);
    // Of the total's row just the coin label is set here; its quantity and plus labels are left as
    // they were.
    game.totalRow.coinText = AddCoins(well, 66);
    game.totalRow.coinText->node->Add<AudioSource>("Sound/coins");

    game.x2Bonus = Hide(Icon(well, "double", At({10, 2}, {96, 96}))->node);
    Throb(game.x2Bonus, 1.15f, 0.8f);
}

/// The title's banner, and an emblem beside the panel.
Ref<Node> MakeLook(Ref<Node> panel, Clip& opening, Colour colour, std::string_view emblem) {
    // Both looks start hidden, yet both have keys in the shared opening clip, so the one that is
    // to be seen should be switched on by the time the window opens.
    const auto look = Hide(Group(panel, "Look"));
    const auto side = Group(look, "Emblem", At({-SideOffset, 0}, {300, 300}));
    // The rays reach 90 beyond the 300 wide emblem, so they end at -700 + 240 = -460, exactly at
    // the panel's left edge.
    Spin(Art(side, "Ui/Kit/rays", Fill(-90), colour.WithAlpha(0.75f))->node, 16);
    Bob(Icon(side, emblem, Fill(20))->node, {0, 14}, 2);
    const auto banner = Art(look, "Ui/Hud/banner", At(Anchor::Top, {0, 104}, {960, 181}), colour)->node;
    // The emblem waits for 0.25 s, then grows from nothing, while the banner unrolls from a fifth
    // of its width.
    opening.Scale(side, {{0.25f, 0}, {0.6f, 1, Ease::Back}})
        .Stretch(banner, {{0, {0.2f, 1}}, {0.35f, Vec2(1), Ease::Back}});
    return look;
}

/// Its animation brings it in from `from`.
Ref<Animation> Arrive(Ref<Node> node, Vec2 from, float delay) {
    // The resting place is read now, so the node must already be laid out. With `from` {0, -260}
    // and a delay of 0.5 it starts 260 below its place and arrives at 0.8 s.
    const Vec2 rest = node->LocalPosition();
    Animate(node)
        ->Define()
        .Position(node, {{delay, rest + from}, {delay + 0.3f, rest, Ease::Back}})
        .Opacity(node, {{delay, 0}, {delay + 0.15f, 1}});
    return Animate(node);
}

void AddButtons(const Race& race, Ref<Node> panel, GameManager& game) {
    const auto loadScene = race.managers.Get<LoadScene>();
    // The buttons hang below the panel. At -128 and 118 high, their tops are 10 under its edge,
    // and their inner sides are 32 apart.
    const auto again =
        IconTextButton(panel, Face::Select, "restart", Text("race.restart"),
                       At(Anchor::Bottom, {-226, -128}, {420, 118}), BIND(loadScene, LoadScene::NewStartLoad, false));
    const auto next =
        IconTextButton(panel, Face::Buy, "home", Text("race.garage"), At(Anchor::Bottom, {226, -128}, {420, 118}),
                       BIND(loadScene, LoadScene::GarageLoad, "END_RACE"));
    next.button->keys = {Key::Enter};
    // The animations are kept so that the game can start them. The second button sets off 0.1 s
    // after the first.
    game.againAnima = Arrive(again.node, {0, -260}, 0.5f);
    game.nextAnima = Arrive(next.node, {0, -260}, 0.6f);
}

void AddBonusOffer(const Race& race, Ref<Node> panel, Ref<GameManager> game) {
    // The offer is 360 wide around 700, so its left side stands at 520, which is 60 clear of the
    // panel's edge at 460. It is not hidden here.
    const auto offer = game->bonusWin = Panel(panel, At({SideOffset, -20}, {360, 470}));
    Heading(offer, Text("result.bonus"), 46, At(Anchor::Top, {0, -36}, {250, 64}));
    const auto heap = Group(offer, "Heap", At({0, 46}, {190, 170}));
    Spin(Art(heap, "Ui/Kit/rays", At({}, {270, 270}), Palette::Gold.WithAlpha(0.6f))->node, 10);
    Art(heap, "Lobby/Goods/coins-3", Fill());
    game->bonusText = Heading(offer, "", 54, At({0, -66}, {290, 70}));
    IconTextButton(offer, Face::Special, "video", Text("result.claim"), At(Anchor::Bottom, {0, 36}, {292, 96}),
                   BIND(race.managers.Get<NetAdapter>(), NetAdapter::ShowRewarded));
    IconButton(offer, Face::Race, "close", At(Anchor::TopRight, {18, 20}, {72, 74}),
               BIND(game, GameManager::CloseBonus));
    // The delay of 0.9 s is the moment when the second button, which starts at 0.6 s and takes 0.3
    // s, has come to rest.
    Arrive(offer, {700, 0}, 0.9f);
}

Ref<Particles> MakeFirework(Ref<Node> window, Vec2 position, Colour colour) {
    // The node has no size, as it marks just the point that the particles burst from.
    const auto node = Group(window, "Firework", At(position, {}));
    node->Add<AudioSource>("Sound/firework", 0.7f);
    const auto firework =
        node->Add<Particles>(ParticleStyle{.sprites = {"Effects/sparkle", "Effects/sparkle", "Effects/confetti"},
                                           .burst = 90,
                                           .life = {1, 1.9f},
                                           .speed = {260, 900},
                                           .size = {26, 64},
                                           .angle = {0, 360},
                                           .spin = {-300, 300},
                                           .gravity = {0, -330},
                                           .drag = 2.6f,
                                           .growth = 0.1f,
                                           .last = White.WithAlpha(0.8f)});
    firework->colour = colour;
    return firework;
}

}  // namespace

void BuildResultWindow(const Race& race) {
    const auto game = race.managers.Get<GameManager>();
    const auto window = game->resultWin = Hide(Group(race.windows, "ResultWin"));
    const auto panel = Panel(window, At(PanelCentre, PanelSize));
    window->Add<AudioSource>("Sound/window-open")->playsOnShow = true;
    Animate(window)->playsOnShow = true;
    // The reference matters: a copy of the clip would collect the helpers' keys without ever
    // playing them.
    Clip& opening = Animate(window)->Define();
    opening.Scale(panel, {{0, 0.7f}, {0.3f, 1, Ease::Back}}).Opacity(panel, {{0, 0}, {0.15f, 1}});

    game->victoryLook = MakeLook(panel, opening, Palette::Amber, "cup-gold");
    game->defeatLook = MakeLook(panel, opening, Colour::Hex(0xc22f2f), "zombie");
    // One title serves both outcomes. It is added after the two looks so that it is drawn over
    // their banners.
    game->resultTitle = Line(panel, "", 96, At(Anchor::Top, {0, 84}, {680, 132}));
    game->resultTitle->isSlanted = true;
    // The title lands at 0.35 s, together with the end of the banner's unrolling.
    opening.Scale(game->resultTitle->node, {{0.1f, 2.2f}, {0.35f, 1, Ease::Back}});
    game->levelResult = Line(panel, "", 40, At(Anchor::Top, {0, -80}, {600, 56}));

    game->zombieRow = AddRow(panel, opening, 0, "zombie", Text("result.zombies"));
    game->destroyRow = AddRow(panel, opening, 1, "crate", Text("result.objects"));
    game->rivalRow = AddRow(panel, opening, 2, "wreck", Text("result.rivals"));
    game->distanceRow = AddRow(panel, opening, 3, "road", Text("result.distance"));
    AddTotal(panel, *game);
    AddButtons(race, panel, *game);
    AddBonusOffer(race, panel, game);

    // The fireworks belong to the window and not to the panel, so the opening's scaling and fading
    // leave them alone. Two stand on the left and two on the right.
    game->firework = {
        MakeFirework(window, {-640, 330}, Palette::Gold), MakeFirework(window, {-330, 430}, Palette::Green),
        MakeFirework(window, {660, 360}, Palette::Blue), MakeFirework(window, {340, 440}, Palette::Violet)};
}

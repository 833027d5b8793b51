/*
 * Builds the offer to carry on after a wreck: a dimming shade, and a window with a countdown and
 * two ways to accept, for gems or for a rewarded video. The parts that change are stored in the
 * GameManager, and the price in the CarManager, whose method the gem button calls. Both shade and
 * window start hidden and animate themselves when shown.
 */
#include "Scenes/Race/Race.h"
#include "Scenes/Widgets/Kit.h"
#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Game/GameManager.h"

using namespace Kit;

namespace {

// The button's label and the cost given to the CarManager both come from here, so the two agree.
constexpr int RevivePrice = 30;

Ref<Node> MakeShade(const Race& race) {
    const auto shade = Hide(Cover(race.windows, "LockWin", Palette::Dim)->node);
    const auto animation = Animate(shade);
    // Unscaled time keeps the fade going even when the game's own time is slowed or stopped.
    animation->isUnscaled = animation->playsOnShow = true;
    animation->Define().Opacity(shade, {{0, 0}, {0.25f, 1}});
    return shade;
}

void AddTimer(Ref<Node> panel, GameManager& game) {
    const auto picture = Group(panel, "Wreck", At({-280, 60}, {230, 230}));
    Throb(Art(picture, "Ui/Kit/glow", Fill(-60), Palette::Red.WithAlpha(0.7f))->node, 1.25f, 1);
    Icon(picture, "wreck", Fill());

    Paragraph(panel, Text("rescue.offer"), 36, At({135, 138}, {540, 64}));
    // The text is held at its left end, so its start does not shift as the digits change width.
    game.recTimerText = Heading(panel, "00:05.00", 92, At({165, 52}, {460, 116}), Anchor::Left);
    game.recTimerBar = Bar(panel, Palette::Red, At({135, -30}, {520, 32}))->fillImage;
}

}  // namespace

void BuildRescueWindow(const Race& race) {
    GameManager& game = *race.managers.Get<GameManager>();
    const auto cars = race.managers.Get<CarManager>();
    cars->gemRes = RevivePrice;
    // The shade is added to the layer before the window, so the window lies over it.
    game.lockWin = MakeShade(race);

    const auto window = game.recWin = Hide(Group(race.windows, "RescueWin"));
    window->Add<AudioSource>("Sound/window-open")->playsOnShow = true;
    const auto panel = Panel(window, At({}, {920, 520}));
    TitlePlate(panel, Text("rescue.title"), 520);
    AddTimer(panel, game);

    game.rewGem = IconTextButton(panel, Face::Special, "gem", RevivePrice, At(Anchor::Bottom, {-206, 52}, {380, 120}),
                                 BIND(cars, CarManager::RecCarCryst))
                      .label;
    IconTextButton(panel, Face::Buy, "video", "FREE", At(Anchor::Bottom, {206, 52}, {380, 120}),
                   BIND(race.managers.Get<NetAdapter>(), NetAdapter::ShowRewarded));
    // What is kept is the node around the counter's label, so the gem and its number can be
    // handled together.
    game.gemCount = Counter(panel, "gem", At(Anchor::Top, {0, 100}, {220, 64}))->node->Parent();

    const auto animation = Animate(window);
    animation->isUnscaled = animation->playsOnShow = true;
    animation->Define().Scale(panel, {{0, 0.6f}, {0.3f, 1, Ease::Back}}).Opacity(panel, {{0, 0}, {0.15f, 1}});
}

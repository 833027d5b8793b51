/*
 * Builds two exit windows and a rating prompt with its stars, input cover and thanks window. Each
 * piece is created once and starts out wired: buttons and stars call methods of Menu, and the
 * nodes that must be shown or hidden later are stored in Menu's fields. Both entry points fetch
 * Menu from the lobby's managers, so they rely on it being there already.
 */
#include "Scenes/Lobby/Frame.h"
#include "Scenes/Widgets/Kit.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Menu/Menu.h"

using namespace Kit;

namespace {

// Both exit windows share this layout and differ just in what staying does, so the caller supplies
// that binding and it is moved into the button.
Window ExitWindow(Ref<Node> layer, Ref<Menu> menu, Binding stay) {
    const Window window = MakeWindow(layer, "ExitWin", Text("exit.title"), {860, 460});
    Icon(window.body, "exit", At(Anchor::TopLeft, {20, -16}, {160, 160}));
    Paragraph(window.body, Text("exit.question"), 42, Fill(210, 0, 10, 130));
    TextButton(window.body, Face::Race, Text("exit.leave"), At(Anchor::BottomLeft, {10, 0}, {370, 104}),
               BIND(menu, Menu::Exit));
    TextButton(window.body, Face::Buy, Text("exit.stay"), At(Anchor::BottomRight, {-10, 0}, {370, 104}),
               std::move(stay));
    return window;
}

void AddStars(Ref<Node> body, Ref<Menu> menu) {
    // GetStar receives the star's number from 1, while the array counts from 0. The offset (k - 3)
    // * 156 puts star 1 at -312 and star 3 at 0, so the row is centred for five stars.
    for (int k = 1; k <= std::ssize(menu->star); ++k) {
        const auto star = menu->star[k - 1] = Icon(body, "star-empty", At({float(k - 3) * 156, -6}, {140, 140}))->node;
        // The lit star lies over the empty one as its child. Activating it is enough to light the
        // star, and its pulse then plays by itself.
        const auto lit = Hide(Icon(star, "star", Fill())->node);
        Pulse(lit)->playsOnShow = true;
        Tappable(star, BIND(menu, Menu::GetStar, k));
    }
}

void AddThanks(Ref<Node> layer, Ref<Menu> menu) {
    const Window window = MakeWindow(layer, "ThanksWin", Text("rate.thanks"), {820, 600});
    menu->orderThanksWin = window.node;
    Spin(Art(window.body, "Ui/Kit/rays", At({-130, 10}, {380, 380}), Palette::Gold.WithAlpha(0.5f))->node, 14);
    Art(window.body, "Lobby/Goods/coins-2", At({-130, 10}, {250, 220}));
    Heading(window.body, "+100", 100, At({150, 10}, {300, 130}));
    Paragraph(window.body, Text("rate.reward"), 36, Across(Anchor::Top, 0, 90, 10));
    TextButton(window.body, Face::Buy, "OK", At(Anchor::Bottom, {0, 0}, {320, 104}),
               BIND(menu, Menu::CloseThanksOrder));
}

}  // namespace

void AddExitWindows(const Lobby& lobby) {
    const auto menu = lobby.managers.Get<Menu>();
    const Window window = ExitWindow(lobby.covers, menu, BIND(menu, Menu::OpenExitWin, false));
    menu->exitWin = window.node;
    // The node is switched on at time 0, before the shared ShowWin clip takes over.
    window.animation->Define(Clips::ShowExitWin).Active(window.node, 0, true).Then(Clips::ShowWin);
    window.animation->Define(Clips::HideExitWin).Then(Clips::HideWin);
    menu->exitBackWin = ExitWindow(lobby.covers, menu, BIND(menu, Menu::CloseExitBackWin, false)).node;
}

void AddRatePrompt(const Lobby& lobby) {
    const auto menu = lobby.managers.Get<Menu>();
    const auto cover = Cover(lobby.covers, "RateLock");
    // Just the cover component is switched off. Its node stays active because it carries the Lock
    // and UnLock clips that toggle the cover.
    cover->SetEnabled(false);
    menu->lockLobWin = cover->node;
    Animate(cover->node)->Define(Clips::Lock).Enabled(cover, 0, true);
    Animate(cover->node)->Define(Clips::UnLock).Enabled(cover, 0, false);

    const Window window = MakeWindow(lobby.covers, "RateWin", Text("rate.title"), {980, 560});
    menu->orderWin = window.node;
    CloseButton(window, BIND(menu, Menu::OpenOrder, false));
    Paragraph(window.body, Text("rate.question"), 40, Across(Anchor::Top, 0, 124, 20));
    AddStars(window.body, menu);
    // The submit button starts hidden, and Menu keeps its node so that it can be revealed later.
    menu->orderButtons = Hide(TextButton(window.body, Face::Buy, Text("rate.submit"),
                                         At(Anchor::Bottom, {0, 0}, {420, 104}), BIND(menu, Menu::OpenMarket))
                                  .node);
    AddThanks(lobby.covers, menu);
}

/*
 * Makes the full-screen covers that hide a change of scene, and gives them to LoadScene. In the
 * lobby the shutter opens upwards and in the race it comes down, over the same travel. Covers
 * start their clips when they are shown, so switching one on is enough to run it.
 */
#include "Scenes/Shell/Covers.h"

#include "Scripts/Game/LoadScene.h"

using namespace Kit;

namespace Shell {

namespace {

Clip& OnShow(Ref<Node> node) {
    const auto animation = Animate(node);
    // Unscaled time lets the covers move even if the game's time is stopped.
    animation->isUnscaled = animation->playsOnShow = true;
    return animation->Define();
}

Ref<Node> Tip(Ref<Node> splash, int index, std::string_view icon) {
    // The tips share one place and start hidden, so they are meant to be shown one at a time.
    const auto panel = Hide(Panel(splash, At(Anchor::Bottom, {0, 104}, {1320, 160})));
    Icon(panel, icon, At(Anchor::Left, {36, 2}, {104, 104}));
    Paragraph(panel, Text("tip." + std::to_string(index)), 38, Fill(166, 22, 40, 28), Anchor::Left);
    return panel;
}

Ref<Node> FadeIn(Ref<Node> screen) {
    const auto fade = Art(screen, {}, Fill(), Palette::Outline)->node;
    // The fade is not hidden, so it plays as the scene appears. It then switches itself off and no
    // longer lies over the screen.
    OnShow(fade).Opacity(fade, {{0, 1}, {0.5f, 0}}).Active(fade, 0.5f, false);
    return fade;
}

}  // namespace

Ref<Node> Splash(Ref<Node> parent, Ref<LoadScene> loadScene) {
    const auto splash = Cover(parent, "Splash", Palette::Outline)->node;
    Art(splash, "Start/splash", At({}, {2560, 1440}));
    Bob(Art(splash, "Start/logo", At({0, 325}, {900, 390}))->node, {0, 10}, 2.4f);

    const auto bar = Bar(splash, Palette::Amber, At(Anchor::Bottom, {110, 44}, {900, 38}));
    loadScene->loadingBar = bar->fillImage;
    Line(bar->node, Text("shell.loading"), 32, At(Anchor::Left, {-340, 0}, {250, 46}), Anchor::Right, Palette::Cream);
    Spin(Art(bar->node, "Ui/Kit/spinner", At(Anchor::Left, {-68, 0}, {56, 56}))->node, 1);
    return splash;
}

Ref<Node> Shutter(Ref<Node> parent) {
    constexpr int SlatCount = 13, StripeCount = 24;
    constexpr float SlatHeight = 112, StripeWidth = 116;
    const auto door = Art(parent, {}, Fill(), Palette::Outline)->node;
    for (int slat = 0; slat < SlatCount; ++slat) {
        // Each slat is 2 taller than the step between slats, so that no seam shows.
        Card(door, Across(Anchor::Bottom, 64 + float(slat) * SlatHeight, SlatHeight + 2, -30));
    }
    for (int stripe = 0; stripe < StripeCount; ++stripe) {
        // 11.5 is half of StripeCount - 1 and centres the row, from -1334 to 1334. It has to
        // change along with the count.
        Art(door, "Ui/Kit/hazard", At(Anchor::Bottom, {(float(stripe) - 11.5f) * StripeWidth, -2}, {120, 70}));
    }
    Art(door, "Start/logo", At({0, 40}, {900, 390}));
    return door;
}

void AddLobbyCovers(Ref<Node> screen, Ref<LoadScene> loadScene) {
    loadScene->lobbyStartFade = FadeIn(screen);
    const auto door = loadScene->lobbyRaceFade = Hide(Shutter(screen));
    OnShow(door).Y(door, {{0.1f, 0}, {0.65f, ShutterTravel, Ease::In}}).Active(door, 0.65f, false);

    const auto splash = loadScene->splashScreenRace = Hide(Splash(screen, loadScene));
    OnShow(splash).Opacity(splash, {{0, 0}, {0.15f, 1}});
    loadScene->advices = {Tip(splash, 0, "flag"), Tip(splash, 1, "nitro"), Tip(splash, 2, "flip"),
                          Tip(splash, 3, "transmission")};
}

void AddRaceCovers(Ref<Node> screen, Ref<LoadScene> loadScene) {
    FadeIn(screen);
    // The cover is what moves, and it takes the shutter, its child, along.
    const auto cover = loadScene->transaction = Hide(Cover(screen, "Transition")->node);
    const auto door = Shutter(cover);
    OnShow(cover).Y(door, {{0, ShutterTravel}, {0.4f, 0, Ease::Out}});

    const auto splash = loadScene->splashScreenRace = Hide(Splash(screen, loadScene));
    OnShow(splash).Opacity(splash, {{0, 0}, {0.25f, 1}});
}

}  // namespace Shell

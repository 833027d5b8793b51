/*
 * Builds the opening scene in two layers: the splash with its loading bar, and over it a black
 * cover with dimmed key art and the privacy notice. LoadScene receives the cover and the notice,
 * and its methods answer the notice's two buttons.
 */
#include "Scenes/Start/Start.h"

#include "Localization/Localization.h"
#include "Scenes/Shell/Covers.h"
#include "Scenes/Shell/Shell.h"
#include "Scripts/Game/Campaign.h"
#include "Scripts/Game/LoadScene.h"

using namespace Kit;

namespace {

/// Low on the screen, so that the logo shows above it.
Ref<Node> PrivacyNotice(Ref<Node> layer, Ref<LoadScene> loadScene) {
    // The panel reaches from 55 above the middle to 485 below it, and the cover's logo ends 130
    // above.
    const auto panel = Hide(Panel(layer, At({0, -215}, {1240, 540})));
    TitlePlate(panel, Text("privacy.title"), 620);
    Icon(panel, "shield", At(Anchor::TopLeft, {60, -140}, {170, 170}));
    // The left margin clears the icon, which ends at 230, and the lower one the buttons, which
    // reach up to 156.
    Paragraph(panel, Text("privacy.notice"), 36, Fill(260, 96, 56, 176), Anchor::Left);
    IconTextButton(panel, Face::Neutral, "link", Text("privacy.policy"), At(Anchor::BottomLeft, {56, 48}, {620, 108}),
                   BIND(loadScene, LoadScene::OpenPrivatePolicy));
    const auto accept =
        TextButton(panel, Face::Buy, Text("privacy.accept"), At(Anchor::BottomRight, {-56, 48}, {470, 108}),
                   BIND(loadScene, LoadScene::AcceptBut));
    Throb(accept.node, 1.04f);
    return panel;
}

void Build(Ref<Node> scene) {
    const Managers managers(scene);
    managers.Get<Localization>();
    const auto loadScene = managers.Get<LoadScene>();
    const auto screen = Screen(scene, "Start", 0);
    Shell::Splash(screen, loadScene);

    // The cover has key art of its own, without the loading bar: nothing loads until the notice is accepted.
    const auto cover = loadScene->blackPanel = Cover(screen, "Cover", Black)->node;
    Art(cover, "Start/splash", At({}, {2560, 1440}), Colour::Grey(0.55f));
    Art(cover, "Start/logo", At({0, 325}, {900, 390}));
    // The notice is a sibling of the cover, not its child, so either can be hidden without the
    // other.
    loadScene->pp = PrivacyNotice(Shell::SafeLayer(screen, "Notice"), loadScene);
}

}  // namespace

SceneRecipe StartScene() { return {SceneName::Start, Build, StartOrder<Localization, LoadScene>()}; }

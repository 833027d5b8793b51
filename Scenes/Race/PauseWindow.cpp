/*
 * Builds the pause window on the topmost layer, and the button that opens the menu. A hidden
 * holder carries an animator whose clips pass each show or hide on to the window's own animation.
 * The body takes volume rows, a key legend and three buttons for leaving, restarting and going on.
 */
#include "Scenes/Race/Controls.h"
#include "Scenes/Race/Race.h"
#include "Scenes/Shell/Shell.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/LoadScene.h"
#include "Scripts/Game/Settings.h"

using namespace Kit;

namespace {

void AddKeyLegend(Ref<Node> body) {
    const struct {
        const char* icon;
        std::vector<Key> keys;
    } entries[] = {{"speed", Drive::Gas.keys},
                   {"flip", {Drive::TiltLeft.keys[0], Drive::TiltRight.keys[0]}},
                   {"nitro", Drive::Nitro.keys},
                   {"rocket", Drive::Rocket.keys}};
    float x = 0;
    for (const auto& entry : entries) {
        // The icon covers 18 to 80, so 110 leaves 30 for the gaps around the keycaps. With 60 of
        // keycaps a card is 170 wide and the next one starts at 180.
        const float width = 110 + KeycapsWidth(entry.keys);
        const auto card = Card(body, At(Anchor::Left, {x, -62}, {width, 92}));
        Icon(card, entry.icon, At(Anchor::Left, {18, 0}, {62, 62}));
        Keycaps(card, entry.keys, {36, -1});
        x += width + 10;
    }
}

void AddButtons(const Race& race, Ref<Node> body) {
    const auto loadScene = race.managers.Get<LoadScene>();
    IconTextButton(body, Face::Neutral, "home", Text("race.garage"), At(Anchor::BottomLeft, {}, {310, 108}),
                   BIND(loadScene, LoadScene::GarageLoad, "PAUSE"));
    // The outer buttons are 310 and 358 wide, so in a body of width W the gap between them is
    // centred at (310 + W - 358) / 2, which is 24 left of the middle.
    IconTextButton(body, Face::Select, "restart", Text("race.restart"), At(Anchor::Bottom, {-24, 0}, {314, 108}),
                   BIND(loadScene, LoadScene::NewStartLoad, false));
    IconTextButton(body, Face::Buy, "play", Text("pause.continue"), At(Anchor::BottomRight, {}, {358, 108}),
                   BIND(race.managers.Get<Settings>(), Settings::ContinueGame))
        .button->keys = {Key::Enter};
}

}  // namespace

void BuildPauseWindow(const Race& race) {
    const auto game = race.managers.Get<GameManager>();
    const auto holder = game->pauseWin = Hide(Group(race.covers, std::string(Settings::PauseWin)));
    const auto sound = holder->Add<AudioSource>("Sound/pause");

    const Window window = MakeWindow(holder, "Window", Text("pause.title"), {1080, 620});
    // The window stays active inside the hidden holder, so that the holder alone decides whether
    // it is seen.
    window.node->SetActive(true);
    Shell::AddVolumeRows(window.body, At(Anchor::Top, {0, -8}, Shell::VolumeRowsSize), race.managers,
                         Shell::Where::Race);
    AddKeyLegend(window.body);
    AddButtons(race, window.body);

    const auto animator = holder->Add<Animator>();
    for (const std::string_view clip : {Clips::ShowWin, Clips::HideWin}) {
        // The window and the clip's name are captured by copy, because the event fires after this
        // function has returned.
        animator->Define(clip).Event(0, [=] { window.animation->Play(clip); });
    }
    animator->DefineBool(Clips::Pause, Clips::HideWin, Clips::ShowWin);

    // The usual click is silenced because the handler added below plays the pause sound instead.
    IconButton(race.controls, Face::Neutral, "pause", At(Anchor::TopRight, {-24, -25}, {112, 124}),
               BIND(game, GameManager::OpenMenu, true), Click::Silent)
        .button->onTap.push_back({{}, [=] { Settings::Play(sound); }});
}

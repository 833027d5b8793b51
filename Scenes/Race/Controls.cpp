/*
 * Puts the driving controls on the screen and binds them to the CarManager. BuildControls draws
 * each DriveControl, makes a button of it and leaves the nodes and overlays in the managers, where
 * the race's rules and the lessons find them. Draw, Keycaps and Trigger also serve the lessons, so
 * a copy of a control has the same face, place and keys as the real one.
 */
#include "Scenes/Race/Controls.h"

#include "Scenes/Race/Race.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/RaceManager.h"

using namespace Kit;

namespace Drive {

const DriveControl Gas{"Ui/Hud/pedal", nullptr, Anchor::BottomRight, {-27, -9}, {200, 270}, {Key::Up, Key::Space}};
const DriveControl Nitro{"Ui/Kit/round-special", "nitro", Anchor::BottomRight, {-250, 19}, {192, 192}, {Key::Shift}};
const DriveControl TiltLeft{"Ui/Kit/round-neutral", "tilt-left", Anchor::BottomLeft, {22, 19}, {200, 200}, {Key::Left}};
const DriveControl TiltRight{
    "Ui/Kit/round-neutral", "tilt-right", Anchor::BottomLeft, {226, 19}, {200, 200}, {Key::Right}};
const DriveControl Rocket{"Ui/Kit/round-race", "rocket", Anchor::BottomLeft, {437, 20}, {166, 166}, {Key::Q}};

}  // namespace Drive

namespace {

constexpr float KeySize = 64, KeyGap = 8;

// Holds an icon or a word; Keycaps takes the icon if there is one.
struct KeyLook {
    Caption word;
    const char* icon = nullptr;
    float width = KeySize;
};

KeyLook LookOf(Key key) {
    switch (key) {
        case Key::Up: return {.icon = "up"};
        case Key::Left: return {.icon = "left"};
        case Key::Right: return {.icon = "right"};
        case Key::Space: return {.word = Text("key.space"), .width = 150};
        case Key::Shift: return {.word = "Shift", .width = 116};
        // Stands for every key without a case, so a control that gets a new key needs a case here,
        // or its cap will read Q.
        default: return {.word = "Q"};
    }
}

/// A disc over the face of a round button, for the rules to enable.
Ref<Image> AddOverlay(Ref<Node> button, Colour colour) {
    // Measured from the button, so it follows a change of size: the nitro button, 192 wide, gets a
    // disc of about 148.
    const float diameter = 0.77f * button->Box().Size().x;
    const auto overlay = Art(button, "Ui/Kit/circle", At({0, 3}, Vec2(diameter)), colour);
    overlay->SetEnabled(false);
    return overlay;
}

/// Returns the highlight that shows while it is held.
Ref<Image> AddHeld(const Race& race, Ref<Node>& button, const DriveControl& control, Binding press, Binding release) {
    // `button` is the caller's own member, filled here. Whatever hangs on cars->nitroBut or its
    // like has to be built after this call.
    button = control.Draw(race.controls);
    // Lets the button take over a finger or key that is already down, as when a lesson's copy
    // above it goes away in mid-press.
    Holdable(button, std::move(press), std::move(release), control.keys)->catchesHeld = true;
    const auto highlight = Art(button, "Ui/Kit/glow", Fill(-24), Colour::Hex(0xffe9a8, 0.6f));
    highlight->glows = true;
    highlight->SetEnabled(false);
    return highlight;
}

void BuildRocketButton(const Race& race, Ref<CarManager> cars) {
    // Starts hidden. BuildLessons copies this reference, so the controls must be built before the
    // lessons.
    const auto button = race.managers.Get<RaceManager>()->rocketBut = Hide(Drive::Rocket.Draw(race.controls));
    // The car manager reads its key itself.
    Trigger(button, BIND(cars, CarManager::StartRocket));
    cars->pushBut[PushBut::NoRockets] = AddOverlay(button, Palette::Dim);
    const auto badge = Art(button, "Ui/Gauges/count", At({56, 57}, {58, 60}))->node;
    race.managers.Get<GameManager>()->rocketCount = Line(badge, 0, 31, Fill(6, 4, 6, 8));
    Animate(button)->playsOnShow = true;
    // Swells from 0.4 to full size in a quarter of a second whenever the button appears.
    Animate(button)->Define().Scale(button, {{0, 0.4f}, {0.25f, 1, Ease::Back}});
}

void BuildResetButton(const Race& race, Ref<CarManager> cars) {
    const auto holder = cars->resButton = Hide(Group(race.controls, "Reset", At(Anchor::Bottom, {0, 210}, {340, 104})));
    IconTextButton(holder, Face::Select, "reset", Text("hud.reset"), Fill(), BIND(cars, CarManager::RescueCar))
        .button->keys = {Key::Enter};
    const auto animation = Animate(holder);
    animation->playsOnShow = true;
    // "Appear" ends at scale 1, where "Call" begins and ends, so neither the handover nor the loop
    // makes a jump.
    animation->Define("Appear").Scale(holder, {{0, 0.3f}, {0.3f, 1, Ease::Back}}).Then("Call");
    animation->Define("Call").Scale(holder, {{0, 1}, {0.45f, 1.07f}, {0.9f, 1}}).Loop();
}

}  // namespace

Ref<Node> DriveControl::Draw(Ref<Node> layer) const {
    const auto node = Art(layer, face, At(anchor, offset, size))->node;
    if (icon) {
        Icon(node, icon, At({0, 5}, size * 0.57f));
    } else {
        // The word and its box are the pedal's, so any other control needs an icon.
        Line(node, Text("hud.gas"), 44, At({0, -55}, {138, 60}));
    }
    return node;
}

float KeycapsWidth(const std::vector<Key>& keys) {
    // Starts one gap short, because n caps have n - 1 gaps between them. Up and Space give -8 + 72
    // + 158 = 222. An empty list gives -8.
    float width = -KeyGap;
    for (const Key key : keys) width += LookOf(key).width + KeyGap;
    return width;
}

void Keycaps(Ref<Node> parent, const std::vector<Key>& keys, Vec2 offset) {
    // The row is exactly as wide as its caps, which centres them on `offset` although each is
    // placed from the left: Up at 0, then Space at 72.
    const auto row = Group(parent, "Keys", At(offset, {KeycapsWidth(keys), KeySize}));
    float x = 0;
    for (const Key key : keys) {
        const KeyLook look = LookOf(key);
        const auto cap = Art(row, "Ui/Kit/keycap", At(Anchor::Left, {x, 0}, {look.width, KeySize}))->node;
        if (look.icon) {
            Icon(cap, look.icon, At({0, 4}, {34, 34}));
        } else {
            Line(cap, look.word, 27, Fill(12, 6, 12, 14));
        }
        x += look.width + KeyGap;
    }
}

Ref<Button> Trigger(Ref<Node> node, Binding press, std::vector<Key> keys) {
    // The release gets an action that does nothing, which leaves the press as the only one that
    // counts.
    return Holdable(node, std::move(press), {{}, [] {}}, std::move(keys));
}

void BuildControls(const Race& race) {
    const auto cars = race.managers.Get<CarManager>();
    cars->pushBut[PushBut::Gas] =
        AddHeld(race, cars->gasBut, Drive::Gas, BIND(cars, CarManager::GasDown), BIND(cars, CarManager::GasUp));
    // One method serves both ends of the press: true as it goes down, false as it comes up.
    cars->pushBut[PushBut::Nitro] = AddHeld(race, cars->nitroBut, Drive::Nitro, BIND(cars, CarManager::GetNitro, true),
                                            BIND(cars, CarManager::GetNitro, false));
    cars->pushBut[PushBut::TurnLeft] =
        AddHeld(race, cars->rotateBut1, Drive::TiltLeft, BIND(cars, CarManager::TurnLeftDown),
                BIND(cars, CarManager::TurnLeftUp));
    cars->pushBut[PushBut::TurnRight] =
        AddHeld(race, cars->rotateBut2, Drive::TiltRight, BIND(cars, CarManager::TurnRightDown),
                BIND(cars, CarManager::TurnRightUp));

    // Needs nitroBut, which AddHeld has filled above.
    const auto halo = Art(cars->nitroBut, "Ui/Kit/ring", At({0, 3}, {212, 212}), Colour::Hex(0x62dcff, 0.8f));
    Throb(halo->node, 1.04f);
    race.managers.Get<GameManager>()->nitroDisGM = AddOverlay(cars->nitroBut, Palette::Dim);

    BuildRocketButton(race, cars);
    BuildResetButton(race, cars);
}

/*
 * Builds the lessons that explain the controls during a race and stores them in the Tutorial. Most
 * come from MakeLesson, which lays a copy of each control over the real one and ends the lesson
 * when a copy is pressed. The booster lesson is opened by a tap and closed by its own button.
 * BuildControls has to run first, since the real buttons are read from the managers here.
 */
#include "Scenes/Race/Controls.h"
#include "Scenes/Race/Race.h"
#include "Scenes/Widgets/Lesson.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/Tutorial.h"

using namespace Kit;

namespace {

constexpr float FooterHeight = 76;

Ref<Node> MakeWindow(const Race& race, const std::string& topic, std::string_view icon, float height) {
    return Lesson::Window(race.lessons, At({0, 200}, {860, height}), icon, Text("lesson." + topic + ".title"),
                          Text("lesson." + topic), FooterHeight);
}

/// A lesson that ends as one of `controls` goes down. The real control beneath then catches the finger or key.
RaceLesson MakeLesson(const Race& race, const std::string& topic, std::string_view icon,
                      const std::vector<DriveControl>& controls, const Binding& learn) {
    RaceLesson lesson{.window = MakeWindow(race, topic, icon, 340)};
    std::vector<Key> keys;
    Vec2 top(0);
    for (const DriveControl& control : controls) {
        // Drawn from the same DriveControl as the real button, so it lands on the same spot.
        // Trigger acts on the way down, while the finger or key is still there for the real one to
        // catch.
        const auto copy = lesson.buttons.emplace_back(Hide(control.Draw(race.lessons)));
        Trigger(copy, learn, control.keys);
        Lesson::Ripple(copy, control.icon ? "Ui/Kit/ring" : "Ui/Kit/frame");
        keys.insert(keys.end(), control.keys.begin(), control.keys.end());
        // Each control adds its share of the mean, so for the two tilt buttons the arrow points
        // midway between their upper edges. `controls` must not be empty, and all of them should
        // share the first one's anchor, which the arrow uses.
        top += (copy->LocalPosition() + Vec2(0, control.size.y / 2)) / float(controls.size());
    }
    lesson.arrow = Lesson::Arrow(race.lessons, controls[0].anchor, top);

    const auto footer = Group(lesson.window, "Footer", At(Anchor::BottomRight, {-44, 40}, {570, FooterHeight}));
    Line(footer, Text("lesson.keys"), 28, At(Anchor::Left, {}, {290, 44}), Anchor::Left, Palette::Steel);
    // One row for the keys of all the controls: the tilt lesson shows Left, then Right.
    Keycaps(footer, keys, {160, 0});
    return lesson;
}

/// It is asked for, by the mark on the speedometer between the counters that it explains.
void BuildBoosterLesson(const Race& race, Ref<Tutorial> tutorial) {
    const auto mark = Group(race.controls, "BoosterHelp", At(Anchor::Bottom, {122, 132}, {64, 64}));
    Icon(mark, "info", Fill(13));
    // The same method opens and closes the lesson: true from this mark, false from the OK button.
    Tappable(mark, BIND(tutorial, Tutorial::BoostLearn, true), Click::Silent);

    RaceLesson& lesson = tutorial->boost;
    lesson.window = MakeWindow(race, "boost", "bolt", 400);
    // The group is hidden but the arrows in it are active, so showing the group shows both at
    // once.
    lesson.arrow = Hide(Group(race.lessons, "Arrows"));
    for (const float side : {-1.f, 1.f})
        Lesson::Arrow(lesson.arrow, Anchor::Bottom, {side * 223, 156})->SetActive(true);
    TextButton(lesson.window, Face::Buy, "OK", At(Anchor::Bottom, {0, 34}, {240, 82}),
               BIND(tutorial, Tutorial::BoostLearn, false))
        .button->keys = {Key::Enter};
}

}  // namespace

void BuildLessons(const Race& race) {
    const auto tutorial = race.managers.Get<Tutorial>();
    const auto cars = race.managers.Get<CarManager>();
    const auto rocketBut = race.managers.Get<RaceManager>()->rocketBut;
    tutorial->lockTutorial = Lesson::Cover(race.lessons);

    tutorial->gas = MakeLesson(race, "gas", "speed", {Drive::Gas}, BIND(cars, CarManager::LearnGas));
    tutorial->gas.controls = {cars->gasBut};
    // Whoever is on the gas already has learnt this one.
    tutorial->gas.buttons[0]->Get<Button>()->catchesHeld = true;

    tutorial->rocket = MakeLesson(race, "rocket", "rocket", {Drive::Rocket}, BIND(cars, CarManager::LearnRocket));
    tutorial->rocket.controls = {rocketBut};

    tutorial->nitro = MakeLesson(race, "nitro", "nitro", {Drive::Nitro}, BIND(cars, CarManager::LearnNitro));
    tutorial->nitro.controls = {cars->nitroBut};

    // Both copies run LearnRotate, so pressing either side is enough.
    tutorial->rotate =
        MakeLesson(race, "tilt", "flip", {Drive::TiltLeft, Drive::TiltRight}, BIND(cars, CarManager::LearnRotate));
    // The rocket button is listed although this lesson has no copy of it. `controls` is thus
    // longer than `buttons`, and the two cannot be paired by index.
    tutorial->rotate.controls = {rocketBut, cars->rotateBut1, cars->rotateBut2};

    BuildBoosterLesson(race, tutorial);
}

/*
 * Builds the tutorial's two garage lessons over the lobby. A cover goes in first, and then each
 * lesson's note and a copy of the button that it teaches, so these lie above the cover and can be
 * pressed.
 */
#include "Scenes/Lobby/Frame.h"
#include "Scenes/Lobby/Garage/Pieces.h"
#include "Scenes/Widgets/Lesson.h"
#include "Scripts/Game/Tutorial.h"

using namespace Kit;

namespace {

Ref<Node> AddNote(Ref<Node> layer, std::string_view icon, const std::string& key) {
    return Lesson::Window(layer, At({-110, -230}, {900, 290}), icon, Text(key + ".title"), Text(key));
}

void AddRaceButtonLesson(const Lobby& lobby, Ref<Tutorial> tutorial) {
    // The note and the button share this hidden group, so showing the group shows both.
    const auto lesson = tutorial->menuButtons[1] = Hide(Group(lobby.windows, "RaceLesson"));
    AddNote(lesson, "flag", "lesson.go")->SetActive(true);
    const auto button = AddRaceButton(lesson, lobby.managers.Get<Menu>());
    Lesson::Ripple(button, "Ui/Kit/frame");
    tutorial->goArrow = Lesson::Arrow(button, Anchor::Top, {0, 10});
    // The clip fades the lesson in 0.2 seconds but leaves its node active.
    Animate(lesson)->Define().Opacity(lesson, {{0, 1}, {0.2f, 0}});
}

void AddUpgradeLesson(const Lobby& lobby, Ref<Tutorial> tutorial) {
    tutorial->upgradeWin = AddNote(lobby.windows, "gun", "lesson.upgrade");
    // Here the note and the row are separate nodes, to be shown one by one.
    const auto row = tutorial->menuButtons[0] = Hide(AddFreeWeaponsRow(lobby, lobby.windows));
    Lesson::Ripple(row, "Ui/Kit/frame");
    tutorial->tankArrow = Lesson::Arrow(row, Anchor::Top, {0, 10});
}

}  // namespace

void AddLessons(const Lobby& lobby) {
    const auto tutorial = lobby.managers.Get<Tutorial>();
    tutorial->lockMenuT = Lesson::Cover(lobby.windows);
    AddRaceButtonLesson(lobby, tutorial);
    AddUpgradeLesson(lobby, tutorial);
}

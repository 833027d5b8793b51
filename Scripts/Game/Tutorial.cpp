/*
 * Opens and closes the lessons, taking the race's when GameManager::instance is set and the
 * lobby's when it is not. Race lessons go through Show, which swaps the controls, works out the
 * shared isPause and reports whether anything changed, so that its callers store progress just for
 * real changes. Lobby lessons switch their nodes directly. Progress lies in Stored entries, which
 * OnStart reads to decide what is still due.
 */
#include "Scripts/Game/Tutorial.h"

#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/LoadScene.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/Sound.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Rewards/LootBox.h"

namespace {

/// A lesson counts as seen from the moment that it opens, but only the next save keeps that.
void Note(const StringEntry& entry, bool isOpen) {
    // Either value makes the entry exist, but Yes marks a lesson that was closed, and OnStart asks
    // for that of FirstGas before it offers the upgrade.
    entry.Set(isOpen ? Stored::No : Stored::Yes);
    if (!isOpen) Store::Save();
}

void NoteUpgradeStep(int step) {
    Stored::TankUpgrade.Set(step);
    Store::Save();
}

}  // namespace

void Tutorial::OnStart() {
    if (GameManager::instance) {
        if (!Stored::FirstGas.Exists()) Run(GasLearn());
        return;
    }
    if (Stored::FirstGas.Get() == Stored::Yes && !Stored::TankUpgrade.Exists()) {
        // The loot box of a won race has its moment first.
        const float delay = LootBox::isVictory.Get() == 1 ? LootBox::PopupTime : 0;
        CallAfter(&Tutorial::TankUpgrade, delay);
    }
    if (Stored::PP.Get() == "Accept" && !Stored::FirstGo.Exists()) Go(true);
}

bool Tutorial::Show(const RaceLesson& lesson, bool learn) {
    // Refuses a window that is already in the wanted state, so a repeated call neither toggles the
    // controls nor stores the entry again.
    if (learn == lesson.window->IsActive() || LoadScene::instance->IsLeaving()) return false;

    lesson.window->SetActive(learn);
    lesson.arrow->SetActive(learn);
    for (const auto& button : lesson.buttons) button->SetActive(learn);
    for (const auto& control : lesson.controls) control->SetActive(!learn);

    const auto isOpen = [](const RaceLesson* each) { return each->window->IsActive(); };
    // Another lesson may still be open: closing nitro while rotate is open leaves isPause true and
    // the cover up.
    isPause = std::ranges::any_of(std::array{&gas, &rocket, &nitro, &rotate, &boost}, isOpen);
    lockTutorial->SetActive(isPause);
    Sound::instance->GetMusicTutorial(isPause);
    RaceManager::instance->ShowHealthBars(true);
    return true;
}

Sequence Tutorial::GasLearn() {
    co_await Seconds(2.4f);
    Show(gas, true);
}

void Tutorial::GasDone() {
    if (Show(gas, false)) Note(Stored::FirstGas, false);
}

void Tutorial::RocketLearn(bool learn) {
    if (Show(rocket, learn)) Note(Stored::RocketLearn, learn);
}

void Tutorial::NitroLearn(bool learn) {
    if (Show(nitro, learn)) Note(Stored::NitroLearn, learn);
}

void Tutorial::RotateLearn(bool learn) {
    if (Show(rotate, learn)) Note(Stored::RotateLearn, learn);
}

void Tutorial::BoostLearn(bool learn) { Show(boost, learn); }

void Tutorial::TankUpgrade() {
    for (const auto& part : {menuButtons[0], lockMenuT, upgradeWin, tankArrow}) part->SetActive(true);
    // Saved on opening. The entry now exists, so OnStart does not start this lesson again even if
    // the player leaves before TankDone stores 2.
    NoteUpgradeStep(1);
}

void Tutorial::ShowBuyArrow() { Run(PointAtBuyButton()); }

Sequence Tutorial::PointAtBuyButton() {
    co_await Seconds(0.3f);
    buyArrow->SetActive(true);
}

void Tutorial::TankDone() {
    // A quick buyer may be done before the arrow has come.
    StopTutorial();
    for (const auto& part : {tankArrow, menuButtons[0], upgradeWin, lockMenuT, buyArrow}) part->SetActive(false);
    NoteUpgradeStep(2);
}

void Tutorial::CloseArrows() { tankArrow->SetActive(false); }

void Tutorial::Go(bool open) {
    lockMenuT->SetActive(true);
    goArrow->SetActive(open);
    menuButtons[1]->SetActive(true);
}

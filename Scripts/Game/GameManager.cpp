/*
 * Drives a race frame by frame, from loading the stage to asking for the result. OnStart clears
 * the shared statics and then reads the stored map, level and stage, while the car is picked up on
 * the first frame. OnFrame runs the clock, the rescue countdown, the finish check and the result's
 * count-up, and OnLateFrame turns the pause flags into the time scale. A wreck opens the rescue
 * window, which ends in a revival or in isCrash and a defeat.
 */
#include "Scripts/Game/GameManager.h"

#include <fmt/core.h>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Slider.h"
#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/CliffZone.h"
#include "Scripts/Car/RivalCollisions.h"
#include "Scripts/DynamicObj/Crane.h"
#include "Scripts/DynamicObj/Ragdoll.h"
#include "Scripts/Game/CameraMoving.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/LoadScene.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/StageControl.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Game/Tutorial.h"
#include "Scripts/Map/BarrelDestroy.h"
#include "Scripts/Map/DestroyObj.h"

namespace {

/// 83.45 seconds show as "01:23.45". On a whole second the label keeps its text.
void ShowTime(Label& label, float seconds) {
    // Rounding once to whole hundredths keeps the fields in step: 8345 splits into 1, 23 and 45.
    // The minutes wrap at 60, so an hour shows as 00 again.
    const int hundredths = int(std::nearbyint(double(seconds) * 100));
    if (hundredths % 100 == 0) return;
    label.text = fmt::format("{:02}:{:02}.{:02}", hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100);
}

/// What other classes keep in statics about a race must not leak into the next one.
void ForgetLastRace() {
    GameManager::isShowResult = false;
    CliffZone::isLava = false;
    Crane::isCraneActivate = false;
    Ragdoll::countShoot = Ragdoll::raceKillCount = 0;
    Ragdoll::isLimitShit = Ragdoll::isDirty = false;
    DestroyObj::countBox = BarrelDestroy::countBarrel = 0;
}

}  // namespace

void GameManager::OnStart() {
    ForgetLastRace();
    InitializeStage();
    CallEvery(&GameManager::SaveDistance, 0, 3);
    // CheckStage needs curLevel and the loaded flags, so this has to follow InitializeStage.
    stopWatch->SetActive(CheckStage());
}

void GameManager::InitializeStage() {
    saveLoadManager->LoadStage();
    curMap = Stored::CurrentMap.Get() - 1;
    curLevel = Stored::CurrentLevel.Get();
    curStage = Stored::CurrentStage.Get() - 1;
    // A stored stage past the map's last one falls back to the first: map 1 has 4 stages, so an
    // index of 4 becomes 0.
    if (curStage >= Campaign::StageCount(curMap + 1)) curStage = 0;
    taskDist = Stored::Task(int(TaskKind::Distance)).Get();

    StageControl::instance->ShowStage(curStage);
    finishX = StageControl::instance->GetFinishPosition().at(curStage)->Position().x;
    sky.at(curMap)->SetActive(true);
}

// A level counts as won once the one after it is unlocked: level 0 looks at road[1]. The last
// level, 34, looks at road[35], so road needs an entry beyond the levels.
bool GameManager::CheckStage() const { return saveLoadManager->stageLoad.road[curLevel + 1]; }

void GameManager::CarInit() {
    curCar = CarController::instance;
    carPos = curCar->node;
}

void GameManager::OnFrame() {
    // The car wakes after this object has started.
    if (!curCar) CarInit();

    // The streak holds while timeKill is above 0 and is cleared on the first frame that finds it
    // used up.
    if (timeKill > 0) {
        timeKill -= Clock::FrameTime();
    } else {
        countSucKill = 0;
    }
    if (isFad) music->volume = EaseTowards(music->volume, 0.f, Clock::FrameTime());
    RunClock();
    RunRescueTimer();
    WatchFinishLine();
    if (Input::WentDown(Key::Escape) && !Clock::IsHeld()) GoBack();
    if (scorPoints) ScoringPoins();
}

void GameManager::OnLateFrame() {
    const bool isFrozen = isPause || Tutorial::instance->isPause;
    Clock::SetTimeScale(isFrozen && !LoadScene::instance->IsLeaving() ? 0 : 1);
}

void GameManager::OnFocus(bool hasFocus) {
    if (!hasFocus && !NetAdapter::isAd && !isShowResult) OpenMenu(true);
}

void GameManager::RunClock() {
    if (isRace && !isEndRace) racingTime += Clock::FrameTime();
    ShowTime(*racingTimeText, racingTime);
}

void GameManager::RunRescueTimer() {
    if (!playerDestroy || isEndRace || isCrash) return;
    recTimer -= Clock::FrameTime();
    recTimerBar->fill = Clamp01(recTimer / RescueTime);
    if (recTimer >= 0) return ShowTime(*recTimerText, recTimer);

    // isCrash closes the guard above from the next frame on, so the countdown asks for the defeat
    // once.
    recTimerText->text = "00:00:00";
    isCrash = true;
    Run(curCar->ShowResult(curCar->causeDefeat.Now(), 0.1f));
    curCar->isShowResult = true;
    curCar->isWaiting = false;
    recWin->SetActive(false);
}

void GameManager::WatchFinishLine() {
    const float x = carPos->Position().x;
    sliderDistance->SetValue(x / finishX);
    // A wreck that rolls over the line after its rescue has run out has lost already.
    if (x < finishX || isCrash) return;
    // Nothing stops this from running again on later frames past the line, so both steps must bear
    // repetition.
    curCar->isFinish = true;
    RaceManager::instance->CancelCheckPlace();
}

void GameManager::GoBack() {
    if (isResult) return LoadScene::instance->GarageLoad("END_RACE");
    OpenMenu(true);
    Settings::Play(pauseWin->Get<AudioSource>());
}

// Both counters are set to a base plus the metres so far, so repeated calls don't add the same
// stretch twice. This relies on the stored total standing still during the race.
void GameManager::SaveDistance() {
    const int metres = int(MetresPerUnit * carPos->Position().x);
    Progress::Set(Achiev::Distance, Stored::TotalDistance.Get() + metres);
    Progress::Set(TaskKind::Distance, taskDist + metres);
}

void GameManager::OpenMenu(bool open) {
    if (LoadScene::instance->IsLeaving()) return;
    if (recTimer <= 0) lockWin->SetActive(open);
    Settings::instance->PauseGame(open);
    if (open) {
        // Closing leaves a delayed ClosePauseWin behind; if the menu is reopened within that half
        // second, it would hide the new window.
        Cancel(&GameManager::ClosePauseWin);
        pauseWin->SetActive(true);
    } else {
        CallAfter(&GameManager::ClosePauseWin, 0.5f);
    }
    pauseWin->Get<Animator>()->SetBool(Clips::Pause, !open);
    RaceManager::instance->ShowHealthBars(!open && !isEndRace);
    isPause = open;
}

void GameManager::ClosePauseWin() { pauseWin->SetActive(false); }

void GameManager::ShowRecWin(bool open) {
    recWin->SetActive(open);
    gemCount->SetActive(open);
    gemCount->GetBelow<Label>()->text = Resources::gem;
    recTimer = RescueTime;
    playerDestroy = true;
    IgnoreRivals(true);
}

void GameManager::CancelRescue() {
    // Once the countdown has run out the defeat is on its way, so the windows and flags are left
    // alone.
    if (!playerDestroy || isCrash) return;
    playerDestroy = false;
    for (const auto& window : {lockWin, recWin, gemCount}) window->SetActive(false);
}

void GameManager::ResRace() {
    CancelRescue();
    curCar->Revive();
    armorInd->fill = armorIndD->fill = 1;
    cameraMoving->stopCam = false;
    CarController::isCliff = false;
    // Undoes the IgnoreRivals(true) of ShowRecWin, or the revived car would go on ignoring its
    // rivals.
    IgnoreRivals(false);
    armorEffectGM->Play();
    Settings::Play(gameSounds[GameSound::Revive]);
}

void GameManager::GetMeteor() { Run(StartMeteor(Random::Rules().Int(0, 2))); }

Sequence GameManager::StartMeteor(int time) {
    co_await Seconds(float(time));
    // Worked out after the wait, so the meteor appears ahead of where the car is by then, and 50
    // units above it.
    const Vec2 ahead(Random::Rules().Int(80, 119), 50);
    Scene::Destroy(Scene::Spawn(meteor, carPos->Position() + ahead), 30);
}

/*
 * Takes the car from the finish line to the result. HandleFinish is called on every step at the
 * finish, but its guard lets the title and the one-second delay to GetFinishResult happen once.
 * ShowResult then hands the outcome to the session, and gameOver lets just the first caller
 * through.
 */
#include "Engine/Physics/Physics.h"
#include "Engine/Storage/Store.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/RivalCollisions.h"
#include "Scripts/DynamicObj/Ragdoll.h"
#include "Scripts/Game/CameraMoving.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/Tags.h"

namespace {

bool IsFirst() { return RaceManager::instance->place == 1; }

}  // namespace

void CarController::HandleFinish() {
    CameraMoving::instance->stopCam = true;
    for (const int own : {Layer::CarBody, Layer::CarWheels}) Physics::IgnoreLayers(own, Layer::RivalBody, true);
    // A wreck that rolls over the line after its rescue has run out has lost already.
    if (std::exchange(hasFinished, true) || isShowResult) return;

    // Clearing isWaiting also stops a RescueCar that is still in its delay, so its window does not
    // open after the finish.
    if (std::exchange(isWaiting, false)) GameManager::instance->CancelRescue();
    GameManager::instance->finishTitle[IsFirst() ? 0 : 1]->SetActive(true);
    CallAfter(&CarController::GetFinishResult, 1);
    if (!isCrash) Progress::Record(Achiev::NoWreck, 1);
}

void CarController::GetFinishResult() {
    // Whoever sets isShowResult first decides the race; a result already under way must not be
    // replaced.
    if (std::exchange(isShowResult, true)) return;
    endRace = true;
    GameManager::instance->isRace = false;
    if (!Ragdoll::isDirty) Progress::Set(Achiev::CleanRace, 1);
    Store::Save();
    IgnoreRivals(true);
    Run(ShowResult((IsFirst() ? causeVictory : causeDefeat).Now(), 0.5f));
}

// The text is taken by value because the sequence outlives the call: a reference to the caller's
// temporary would dangle after the wait.
Sequence CarController::ShowResult(std::string cause, float delay) {
    if (std::exchange(gameOver, true)) co_return;
    GameManager::instance->isResult = true;
    co_await Seconds(delay);
    GameManager::instance->isRace = false;
    GameManager::instance->ShowResult(startPosition.x, Position().x, cause);
}

Sequence CarController::FinishScene() {
    // Counted from the start, the fade is set after 1 second, the scream comes at 4 and the
    // closing title at 14.
    const Ref<GameManager> session = GameManager::instance;
    session->victoryMusic->Stop();
    session->defeatMusic->Stop();
    carSound->volume = 0.2f;
    if (saw) saw->SetActive(false);
    co_await Seconds(1);
    session->isFad = true;
    co_await Seconds(3);
    session->GetScream();
    co_await Seconds(10);
    session->ShowToBeContinue();
    carSound->volume = 0;
}

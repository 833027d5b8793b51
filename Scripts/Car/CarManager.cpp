/*
 * Brings the chosen car into the race, then passes pedal, steering, nitro and rocket input on to
 * it. Each held control also switches its highlight in pushBut, and the highlights double as
 * state, because Revive reads the gas one. Revives run through Revive, which picks the place by
 * CliffZone::isLava and ends in ResRace either way.
 */
#include "Scripts/Car/CarManager.h"

#include "Engine/Ui/Input.h"
#include "Scripts/Car/Boost.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/CliffZone.h"
#include "Scripts/Game/CameraMoving.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Game/Tutorial.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"

void CarManager::OnStart() {
    // The node is shown first because its controller is there only afterwards; an id outside the
    // list makes at() throw.
    const Ref<Node> car = carControllers.at(SnapScrolling::selectedCarID);
    car->SetActive(true);
    currentCar = car->Get<CarController>();
    CameraMoving::instance->target = car;
    firstMap = Stored::CurrentMap.Get() == 1;

    // A lesson that was left open does not come again, so its control must be there all the same.
    gasBut->SetActive(Stored::FirstGas.Exists());
    nitroBut->SetActive(Stored::NitroLearn.Exists());
    rotateBut1->SetActive(Stored::RotateLearn.Exists());
    rotateBut2->SetActive(Stored::RotateLearn.Exists());
}

void CarManager::OnFrame() {
    const bool isRunning = Clock::TimeScale() > 0 && !Clock::IsHeld();
    if (isRunning && Input::WentDown(Key::A)) GetNitro(true);
    // Letting go counts even while the game is paused or held, or the boost would still be on when
    // it resumes.
    if (Input::WentDown(Key::S)) GetNitro(false);
    if (isRunning && Input::WentDown(Key::Q)) StartRocket();
}

void CarManager::GasDown() {
    currentCar->carSound->volume = Settings::noSound ? 0 : Settings::EffectsVolume();
    currentCar->GasButtonDown();
    // Revive takes this highlight as the sign that the pedal is held, so it must change with every
    // press and release.
    pushBut[PushBut::Gas]->SetEnabled(true);
}

void CarManager::GasUp() {
    currentCar->GasButtonUp();
    pushBut[PushBut::Gas]->SetEnabled(false);
}

void CarManager::TurnLeftDown() {
    currentCar->TurnLeftButtonDown();
    pushBut[PushBut::TurnLeft]->SetEnabled(true);
}

void CarManager::TurnLeftUp() {
    currentCar->TurnLeftButtonUp();
    pushBut[PushBut::TurnLeft]->SetEnabled(false);
}

void CarManager::TurnRightDown() {
    currentCar->TurnRightButtonDown();
    pushBut[PushBut::TurnRight]->SetEnabled(true);
}

void CarManager::TurnRightUp() {
    currentCar->TurnRightButtonUp();
    pushBut[PushBut::TurnRight]->SetEnabled(false);
}

void CarManager::GetNitro(bool on) {
    currentCar->carBoost->isBoost = on;
    pushBut[PushBut::Nitro]->SetEnabled(on);
}

void CarManager::StartRocket() {
    if (RaceManager::instance->countDestr < RaceManager::instance->maxRival) currentCar->StartRocket();
}

void CarManager::LearnGas() { Tutorial::instance->GasDone(); }

void CarManager::LearnRocket() {
    Tutorial::instance->RocketLearn(false);
    StartRocket();
}

void CarManager::LearnRotate() { Tutorial::instance->RotateLearn(false); }

void CarManager::LearnNitro() { Tutorial::instance->NitroLearn(false); }

void CarManager::RescueCar() { currentCar->ResCar(); }

void CarManager::RecCarCryst() {
    // The price may use up the last gem: with gemRes at 5, a balance of 5 passes and 4 does not.
    if (!currentCar->isWaiting || Resources::gem < gemRes) return;
    Revive();
    Resources::instance->ChangeGems(-gemRes);
}

void CarManager::Revive() {
    // The wreck lifted the throttle, but the pedal may have been down all along.
    if (pushBut[PushBut::Gas]->IsEnabled()) currentCar->GasButtonDown();
    // Reads and clears the flag in one go, so a later wreck on the track is not sent to the
    // respawn point too.
    if (std::exchange(CliffZone::isLava, false)) return RespCar();
    GameManager::instance->ResRace();
}

void CarManager::RespCar() {
    currentCar->node->SetPosition(respCarPoint->Position());
    GameManager::instance->ResRace();
}

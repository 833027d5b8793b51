/*
 * Fires rockets and lays mines at the car's launch point. Each change in the rocket count goes
 * through ShowRockets, so the button stays in step. The refill, if such a part is fitted, starts
 * with the first press of the rocket button.
 */
#include "Engine/Scene/Scene.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Settings.h"

void CarController::StartRocket() {
    if (countRocket > 0) {
        Scene::Spawn(rocket, srp->Position(), srp);
        --countRocket;
        ShowRockets();
    }
    // Outside the check above, so a press with no rockets left starts the refill too.
    StartRepRockets();
}

void CarController::ShowRockets() {
    GameManager::instance->rocketCount->text = countRocket;
    CarManager::instance->pushBut[PushBut::NoRockets]->SetEnabled(countRocket == 0);
}

void CarController::StartRepRockets() {
    if (!IsFitted(PartType::RocketRefill) || std::exchange(isRepRock, true)) return;
    const float part = details[PartType::RocketRefill];
    // A better part shortens the interval: 1.1 gives 15 - 3 * 1.21 = 11.37.
    CallEvery(&CarController::RepRockets, 7, 15 - 3 * part * part);
}

void CarController::RepRockets() {
    if (countRocket >= maxRocket) return;
    ++countRocket;
    ShowRockets();
}

void CarController::StartMine() {
    Settings::Play(Scene::Spawn(mine, srp->Position() - Vec2(1.5f, 0), srp)->Get<AudioSource>());
}

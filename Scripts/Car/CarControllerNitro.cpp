/*
 * Decides when the nitro burns, drains and refills the store, and shows its state. BurnNitro
 * compares the new state with the last frame's, so flame, motors and sound change just at the
 * edges of a burn. KickWithNitro reads the same boostActive on the physics steps.
 */
#include "Scripts/Car/Boost.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Settings.h"

namespace {

/// A burn starts only above this, and then goes on to the last drop.
constexpr float LowNitro = 20;

}  // namespace

bool CarController::WantsNitro() const {
    // With 15 left, a burn under way goes on, but a new one cannot start.
    return carBoost->isBoost && isStartRace && !isFinish && boost > (boostActive ? 0 : LowNitro);
}

void CarController::ShowNitro() {
    GameManager& hud = *GameManager::instance;
    hud.nitroInd->fill = boost / startBoost;
    // Goes on only when the store crosses the limit, so the effect plays once per crossing.
    if (lowBoost == (boost < LowNitro)) return;
    lowBoost = !lowBoost;
    hud.nitroDisGM->SetEnabled(lowBoost);
    hud.nitroInd->colour = lowBoost ? Colour::Grey(0.8f) : White;
    if (!lowBoost) hud.nitroEffectGM->Play();
}

void CarController::BurnNitro() {
    // WantsNitro is evaluated before the exchange writes, so it still sees the old state, on which
    // its limit depends.
    const bool wasActive = std::exchange(boostActive, WantsNitro());
    if (boostActive) boost -= Clock::FrameTime() * boostCons;
    if (boostActive && !wasActive) LightNitro();
    if (!boostActive && wasActive) PutOutNitro();

    const float part = details[PartType::NitroRefill];
    // The refill runs during a burn too: 3 a second without a part, and 4.32 with one of 1.2.
    if (boost < startBoost) boost += Clock::FrameTime() * 3 * part * part;
}

void CarController::LightNitro() {
    if (!isShowResult) {
        carBoost->boostFlame->Play();
        motors.UseFrontAndRear(false);
    }
    Settings::Play(carBoost->boostSound);
    // Relit within a second, the sound would otherwise be cut off by the stop that PutOutNitro
    // left pending.
    Cancel(&CarController::StopBoostSound);
}

void CarController::PutOutNitro() {
    carBoost->boostFlame->Stop();
    motors.UseFrontAndRear(true);
    carBoost->boostSound->Pause();
    CallAfter(&CarController::StopBoostSound, 1);
}

void CarController::StopBoostSound() { carBoost->boostSound->Stop(); }

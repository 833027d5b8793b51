/*
 * Runs the car's race loop. Start-up gathers the loadout into the fields that the rest of the
 * class reads. Each physics step then turns the buttons into motor speeds and forces, and looks
 * for a wreck or the finish, while each frame updates the gauges, the nitro store and the stuck
 * check. The steps share their flags: isStartRace opens the throttle, isFinish brakes and
 * isShowResult stills the motors.
 */
#include "Scripts/Car/CarController.h"

#include "Engine/Physics/Physics.h"
#include "Scripts/Car/Boost.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Car/RivalCollisions.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Sound.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Game/Tutorial.h"

void CarController::OnCreate() {
    rotation = node->Angle();
    motors.Connect(*node);
}

void CarController::OnStart() {
    GetBalance();
    IgnoreRivals(false);
    startPosition = Position();
    // The store at the start serves as the capacity: the gauge divides by it, and the refill stops
    // at it.
    startBoost = boost;
    firstMap = CarManager::instance->firstMap;

    carBoost->boostSound->volume = Settings::EffectsVolume();
    if (Settings::noSound) carSound->volume = 0;
    carSound->pitch = IdlePitch;
    Sound::instance->carSound = this;

    GetColor();
    // Has to come before GetUpgrade, whose speed gain depends on the fitted TopSpeed part.
    GetDetails();
    GetRockets();
    GetUpgrade();
    GetDustColor(*dust);
    CallEvery(&CarController::ShowSpeedInd, 0, 0.2f);
}

void CarController::OnStep() {
    angleCar = SignedAngle(node->LocalAngle());
    ControlInAir();
    motors.FollowRearWheel();
    if (isStartRace) Throttle();
    // Throttle sets the motor speed for this step, so the write has to follow it.
    motors.Write();
    if (isStartRace && !isFinish) {
        Tilt();
        KickWithNitro();
    }
    TuneEngine();
    RaiseDust(*dust, rb->Velocity().x);
    DetectWreck();
    if (isFinish) HandleFinish();
    CountFlips();

    if (!isShowResult) return;
    motors.UseFrontAndRear(true);
    motors.speed = 0;
    carSound->volume = 0;
}

void CarController::OnFrame() {
    constexpr float ProbeRadius = 3;
    ShowSpeed();
    ShowNitro();
    BurnNitro();
    if (firstMap) OpenLessons();
    if (!isStartRace && !Settings::noSound) {
        carSound->volume = EaseTowards(carSound->volume, Settings::EffectsVolume(), Clock::FrameTime());
    }
    isGrounded = Physics::OverlapsCircle(Position(), ProbeRadius, mapLayer);
    CheckStuck();
}

// Puts the effects back to the angle that the car had when created, so they do not turn with the
// body.
void CarController::OnLateFrame() { carEffect->SetAngle(rotation); }

Ref<Particles> CarController::Effect(EffectGroup group, int index) const {
    return carEffect->Child(group)->Child(index)->Get<Particles>();
}

// The fraction is cut off before the multiplication, so the reading moves in threes: a speed of
// 12.9 shows 36.
void CarController::ShowSpeed() { CarManager::instance->speedText->text = int(glm::length(rb->Velocity())) * 3; }

void CarController::ShowSpeedInd() {
    constexpr std::array CoveredUpTo{0.75f, 0.8f, 0.85f, 0.9f, 0.93f, 0.95f};
    for (size_t cell = 0; cell < CoveredUpTo.size(); ++cell) {
        // The gauge follows the engine's pitch. At the idle 0.65 all six cells are on; at 0.87 the
        // first three are off and the other three still on.
        CarManager::instance->speedInd[cell]->SetEnabled(carSound->pitch <= CoveredUpTo[cell]);
    }
}

void CarController::OpenLessons() {
    // A lesson would stop the rescue's clock, and lie under its window.
    if (isWaiting || isShowResult) return;
    const auto open = [&](float fromX, const StringEntry& key, bool& isOpened, void (Tutorial::*lesson)(bool)) {
        // The flag stops a lesson from opening twice in a race, and the stored key stops it in
        // later ones.
        if (Position().x < fromX || isOpened || key.Exists()) return false;
        isOpened = true;
        (*Tutorial::instance.*lesson)(true);
        RaceManager::instance->ShowHealthBars(false);
        return true;
    };
    if (open(25, Stored::RocketLearn, isRocketLearn, &Tutorial::RocketLearn)) {
        // The lesson needs something to fire, so the rockets are set to three whatever the loadout
        // gave.
        countRocket = 3;
        ShowRockets();
    }
    if (open(80, Stored::NitroLearn, isNitroLearn, &Tutorial::NitroLearn)) boost = 100;
    open(280, Stored::RotateLearn, isRotateLearn, &Tutorial::RotateLearn);
}

/*
 * Drives the player's car by reading the game's state before each frame and putting fingers on the
 * controls through the driver. `Hire` installs `Drive` as the driver's pilot. `Drive` lifts all
 * fingers while the race needs no input, answers a lesson when the tutorial pauses, and otherwise
 * holds the gas and taps the reset button. A good pilot then also picks tilt, nitro and rockets
 * from the road ahead and the nearest rival.
 */
#include "Tools/Playtest/Pilot.h"

#include "Engine/Physics/Physics.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Car/Wheels.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/Tutorial.h"
#include "Scripts/Rivals/AI.h"

namespace {

/// As `PushBut`.
const std::array<std::string, 4> HeldControls{"CarManager::GasDown", "CarManager::GetNitro(true)",
                                              "CarManager::TurnLeftDown", "CarManager::TurnRightDown"};

const CarController& Car() { return *CarController::instance; }

bool TouchesTrack(Vec2 point, float reach) { return Physics::OverlapsCircle(point, reach, Car().mapLayer); }

std::optional<float> RoadHeightBelow(Vec2 point) {
    constexpr float Step = 0.2f, Deepest = 6;
    // Each probe is a circle as wide in radius as the step is long, so neighbours overlap and a
    // thin road cannot slip between them.
    for (float drop = 0; drop < Deepest; drop += Step) {
        if (TouchesTrack(point - Vec2(0, drop), Step)) return point.y - drop;
    }
    return {};
}

/// The slope of the road where the car stands or will come down, in degrees; level when there is none in sight.
float LandingSlope() {
    constexpr float Tick = 0.06f, Foresight = 2, Clearance = 1.4f, HalfBase = 2;
    constexpr Vec2 Gravity{0, -9.81f * DryGravity};
    // Follows the arc of a free fall for two seconds. The first point is the car's own place, so a
    // car on the road gets its answer at once.
    for (float time = 0; time < Foresight; time += Tick) {
        const Vec2 place = Car().Position() + (Car().rb->Velocity() + Gravity * time / 2.f) * time;
        if (!TouchesTrack(place, Clearance)) continue;
        const auto rear = RoadHeightBelow(place + Vec2(-HalfBase, 1.5f));
        const auto front = RoadHeightBelow(place + Vec2(HalfBase, 1.5f));
        // With the road at 10 under the rear and 12 under the front, the direction is (4, 2), a
        // slope of about 27 degrees.
        return rear && front ? AngleOf({2 * HalfBase, *front - *rear}) : 0;
    }
    return 0;
}

/// The way from the car to the nearest rival that still races.
std::optional<Vec2> NearestRival() {
    std::optional<Vec2> nearest;
    for (const auto& rival : RaceManager::instance->curRivals) {
        const Vec2 way = rival->Position() - Car().Position();
        if (!rival->isDestr && (!nearest || glm::length(way) < glm::length(*nearest))) nearest = way;
    }
    return nearest;
}

}  // namespace

bool IsInRace() { return CarController::instance && GameManager::instance; }

std::shared_ptr<Pilot> Hire(Driver& driver, Skill skill) {
    // Drops the driver's share of the previous pilot first, whose destructor lifts its fingers
    // before the new one touches anything.
    driver.pilot = {};
    const auto pilot = std::make_shared<Pilot>(driver, skill);
    // The driver shares ownership, so the pilot lives on if the caller ignores the result, and a
    // caller who keeps it can read `resets` later.
    driver.pilot = [pilot] { pilot->Drive(); };
    return pilot;
}

void Pilot::Drive() {
    if (!IsInRace() || GameManager::instance->isPause || Car().isWaiting || Car().isFinish || Car().isShowResult) {
        nextReset = nextRocket = 0;
        return LetGo();
    }
    if (Tutorial::instance->isPause) return AnswerLesson();

    Hold(PushBut::Gas, true);
    // `Tap` comes last, so the button is pressed only when it is live and two seconds have passed,
    // and only a tap that landed is counted.
    if (CarManager::instance->resButton->IsLive() && Clock::Now() > nextReset && Tap("CarManager::RescueCar")) {
        ++resets;
        nextReset = Clock::Now() + 2;
    }
    if (skill != Skill::Good || !Car().isStartRace) return;
    Tilt();
    Hold(PushBut::Nitro, WantsNitro());
    if (Clock::Now() > nextRocket && WantsRocket() && Tap("CarManager::StartRocket")) nextRocket = Clock::Now() + 1.5;
}

void Pilot::LetGo() {
    for (const std::string& control : HeldControls) driver.Hold(control, false);
}

void Pilot::Hold(int button, bool isDown) {
    // `button` indexes both `HeldControls` and the game's `pushBut`, so the two must keep the same
    // order.
    const std::string& control = HeldControls[size_t(button)];
    // The game lets go of a control that was covered or hidden for a moment, and its light goes out.
    if (!CarManager::instance->pushBut[size_t(button)]->IsEnabled()) driver.Hold(control, false);
    driver.Hold(control, isDown);
}

// Down and up happen before the same frame. False means that the control was out of reach.
bool Pilot::Tap(const std::string& control) { return driver.Hold(control, true) && driver.Hold(control, false); }

void Pilot::AnswerLesson() {
    LetGo();
    for (const char* answer : {"CarManager::LearnGas", "CarManager::LearnRocket", "CarManager::LearnNitro",
                               "CarManager::LearnRotate", "Tutorial::BoostLearn(false)"}) {
        if (Tap(answer)) return;
    }
}

void Pilot::Tilt() {
    constexpr float LookAhead = 0.3f;
    const bool isFlying = !FrontWheel::stateFrontWheel && !BackWheel::stateBackWheel;
    const float tolerance = isFlying ? 8 : 25;
    // Compares the slope with the angle that the car will have in 0.3 seconds. For a slope of 20,
    // a car at 0 that turns at 60 has an error of 20 - 18 = 2 and is left alone, so it does not
    // overshoot.
    const float error = SignedAngle(LandingSlope() - Car().node->Angle()) - Car().rb->AngularVelocity() * LookAhead;
    Hold(PushBut::TurnLeft, error > tolerance);
    Hold(PushBut::TurnRight, error < -tolerance);
}

bool Pilot::WantsNitro() const {
    constexpr float NitroSpeed = 32, RefillDistance = 350, Steep = 35, PassingLength = 6.5f;
    const CarController& car = Car();
    if (car.boost <= 1 || std::abs(SignedAngle(car.node->Angle())) > Steep) return false;

    const float left = GameManager::instance->FinishX() - car.Position().x;
    // A boost of 60 used up at 10 a second lasts 6 seconds, or 192 units at this speed; from there
    // on it can burn to the finish.
    const bool isLastDash = left < NitroSpeed * car.boost / car.boostCons;
    const auto rival = NearestRival();
    const bool isBlocked = rival && rival->x > -2 && rival->x < PassingLength && std::abs(rival->y) < 3;
    // Going on takes less than starting, so the nitro does not flicker. Behind a rival it starts
    // above 45 and runs on while blocked; far from the finish it starts at `startBoost` and stops
    // at 55.
    if (car.boostActive) return isLastDash || isBlocked || (left > RefillDistance && car.boost > 55);
    return isLastDash || (isBlocked && car.boost > 45) || (left > RefillDistance && car.boost >= car.startBoost);
}

bool Pilot::WantsRocket() const {
    constexpr float Sight = 14;
    const auto rival = NearestRival();
    // Only the nearest rival counts: if that one is behind, no rocket flies at another ahead.
    return Car().countRocket > 0 && rival && rival->x > 0 && rival->x < Sight;
}

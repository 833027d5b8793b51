/*
 * Turns the pedals, the tilt buttons and the nitro into wheel speeds, forces and torques, and
 * keeps track of how the body lies. The throttle eases maxSpeedT towards maxSpeed, and the
 * engine's pitch follows the gas and the car's speed. Contacts decide whether the body may turn:
 * it is locked once neither it nor a wheel touches anything that bears it. The angle used here is
 * the one OnStep measured at its beginning.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Car/Boost.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Car/Wheels.h"
#include "Scripts/DynamicObj/Crane.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Game/Tags.h"

using Clock::StepTime;

namespace {

bool BearsBody(const Collider& other) {
    return other.HasTag(Tag::Ground) || other.HasTag(Tag::Bridge) || other.HasTag(Tag::Rival);
}

}  // namespace

void CarController::TurnLeftButtonDown() {
    isTurnLeft = true;
    isTurnRight = false;
}

void CarController::TurnRightButtonDown() {
    isTurnRight = true;
    isTurnLeft = false;
}

void CarController::ControlInAir() {
    constexpr float NoseDownTorque = -300'000;
    // Nitro in the air would go on lifting a raised nose, so this turns it back down between 30
    // and 80 degrees.
    if (angleCar > 30 && angleCar < 80 && carBoost->isBoost && !grounded) rb->AddTorque(NoseDownTorque * StepTime);
}

void CarController::Absorb(float mass) {
    const auto bodies = node->Collect<Body>();
    float own = 0;
    for (const auto& body : bodies) own += body->Mass();
    // With 800 kilograms of its own and 200 to absorb, the car keeps 0.8 of its speed: 20 becomes
    // 16. Every body is scaled alike, so wheels and hull do not pull at each other.
    const float kept = own / (own + mass);
    for (const auto& body : bodies) {
        body->SetVelocity(body->Velocity() * kept);
        body->SetAngularVelocity(body->AngularVelocity() * kept);
    }
    // The engine bogs down too. At full torque it would win the speed back at once, and lift the nose doing so.
    maxSpeedT *= kept;
}

void CarController::Throttle() {
    constexpr float AssistedUpTo = 40;
    if (isFinish) {
        Brake(*rb);
    } else if (isGasPush) {
        maxSpeedT = EaseTowards(maxSpeedT, maxSpeed, StepTime * accel);
        // Forward is negative, so maxSpeed is the lower bound and must not be above zero. A
        // positive maxSpeedT, taken from a wheel that rolled backwards, gives 0 here.
        motors.speed = std::clamp(maxSpeedT, maxSpeed, 0.f);
        const bool isAssisted = rb->Velocity().x < AssistedUpTo && !isPond && std::abs(angleCar) < 90;
        // The minus turns the negative wheel speed into a forward push: -1000 gives 3000 along x,
        // with a slight press downwards.
        if (isAssisted) balanceGas->AddForce({-3 * maxSpeedT, -50});
    } else if (!carBoost->isBoost) {
        // Takes up the wheel's real speed, so the next press of the gas eases on from there and
        // not from an old value.
        maxSpeedT = wheelF->AngularVelocity();
        Coast(*rb);
    }
}

void CarController::Tilt() {
    constexpr float TiltTorque = 138'000;
    if (!isTurnLeft && !isTurnRight) return;
    // In the air the body's rotation is frozen by OnContactEnd, and the torque would do nothing
    // until it is freed.
    rb->FreezeRotation(false);
    rb->AddTorque((isTurnLeft ? TiltTorque : -TiltTorque) * StepTime);
}

void CarController::KickWithNitro() {
    constexpr float KicksAbove = 60;
    if (!boostActive || boost <= KicksAbove) return;
    const float part = details[PartType::NitroPush];
    if (!grounded) balanceGas->AddForce({2000 * part, 0});
    // Sets the velocity instead of adding to it, so the kick does not build up from step to step.
    // A part of 1.2 gives 144 on the ground and 72 in the air.
    balanceGas->SetVelocity({(grounded ? 120.f : 60.f) * part, 0});
}

void CarController::TuneEngine() {
    float& pitch = carSound->pitch;
    if (isGasPush && !isFinish) {
        // At a speed of 15 the pitch heads for 0.65 + 0.02 * 15 = 0.95. Before the start, the gas
        // only revs the engine towards 1.
        pitch = isStartRace ? EaseTowards(pitch, IdlePitch + 0.02f * rb->Velocity().x, 2 * StepTime)
                            : EaseTowards(pitch, 1.f, 3 * StepTime);
    } else if (!isShowResult) {
        pitch = EaseTowards(pitch, IdlePitch, 3 * StepTime);
        motors.SwitchOff();
    }
}

void CarController::CountFlips() {
    // Being nearly upside down arms the count, and coming back within 30 degrees of level scores
    // it. Rocking about on the roof thus counts once at most.
    if (angleCar < -175) firstRot = true;
    if (!firstRot || std::abs(angleCar) >= 30) return;
    firstRot = false;
    Progress::Set(Achiev::Flips, Stored::TrickCount.Add(1));
}

void CarController::LockRotation(bool isLocked) {
    if (Crane::isCraneActivate) return;
    rb->FreezeRotation(isLocked);
}

void CarController::OnContactBegin(const Collider& other) {
    if (!BearsBody(other)) return;
    rb->FreezeRotation(false);
    stateCarCol = false;
}

void CarController::OnContactEnd(const Collider& other) {
    // A wheel still on the track keeps the body free to turn.
    if (!BearsBody(other) || FrontWheel::stateFrontWheel || BackWheel::stateBackWheel) return;
    if (Crane::isCraneActivate) return;
    rb->FreezeRotation(true);
    stateCarCol = true;
}

void CarController::CheckStuck() {
    constexpr float Crawl = 2, Patience = 2;
    const Vec2 velocity = rb->Velocity();
    const bool isOnItsRoof = std::abs(angleCar) > 120 && velocity.x <= 3 && velocity.y <= 3;
    // A car that rolls backwards counts as stuck too, as its x velocity is below Crawl. The
    // exchange below starts the button's timer once, not on every frame.
    if ((isOnItsRoof || velocity.x <= Crawl) && isStartRace && !isShowResult && !isWaiting) {
        if (std::exchange(isRescue, true)) return;
        isCanRes = false;
        CallAfter(&CarController::ShowResButton, Patience);
    } else if (std::abs(angleCar) < 90 && velocity.x > Crawl) {
        isRescue = false;
        // The same guard on the way out: the button is hidden and its timer cancelled once per
        // recovery. Between the two conditions, say at 100 degrees and a speed of 5, nothing
        // changes.
        if (std::exchange(isCanRes, true)) return;
        CarManager::instance->resButton->SetActive(false);
        Cancel(&CarController::ShowResButton);
    }
}

void CarController::ShowResButton() { CarManager::instance->resButton->SetActive(true); }

void CarController::ResCar() {
    // The lift makes room for the wheels before the car is turned upright.
    node->SetPosition(Position() + Vec2(0, 2));
    node->SetAngle(0);
}

/*
 * Moves the rival on every physics step. The angle and the rear wheel are read first, then Drive
 * picks a motor speed, which is written before the nitro, sound and dust follow. Forward wheel
 * speeds are negative, so a lower number means faster. Cars that get stuck are set upright by a
 * delayed call.
 */
#include "Engine/Audio/AudioSource.h"
#include "Scripts/Game/Tags.h"
#include "Scripts/Rivals/AI.h"

using Clock::StepTime;

void AI::OnStep() {
    angleCar = SignedAngle(node->LocalAngle());
    motors.FollowRearWheel();
    if (isStartRace) Drive();
    motors.Write();
    CheckStuck();
    if (IsBoosting()) PushWithNitro();
    TuneEngine();
    RaiseDust(*dust, rb->Velocity().x);
    if (isStartRace && LiesOnItsRoof() && !std::exchange(isRec, true)) CallAfter(&AI::Recovery, 3);
}

void AI::Drive() {
    constexpr float Accel = 0.6f, AssistedUpTo = 30;
    if (isFinish) {
        Brake(*rb);
    } else if (isGasPush && !isDestr) {
        maxSpeedT = EaseTowards(maxSpeedT, maxSpeed, StepTime * Accel);
        // Runs a tenth ahead of the eased speed, but not past maxSpeed: with -1000 as the limit,
        // -500 gives -550 and -950 gives -1000.
        motors.speed = std::clamp(1.1f * maxSpeedT, maxSpeed, 0.f);
        if (rb->Velocity().x < AssistedUpTo) balanceGas->AddForce({-maxSpeedT, 0});
    } else {
        // Follows the real wheel, so that the next push on the throttle eases on from the speed at
        // hand.
        maxSpeedT = wheelF->AngularVelocity();
        Coast(*rb);
    }
}

void AI::PushWithNitro() {
    if (grounded) {
        // On the ground the speed is set outright and does not build up from step to step, as the
        // force in the air does.
        balanceGas->SetVelocity({60, 0});
    } else {
        balanceGas->AddForce({2000, 0});
    }
}

void AI::TuneEngine() {
    if (isGasPush && !isFinish) {
        carSound->pitch = EaseTowards(carSound->pitch, 1.f, StepTime);
    } else {
        carSound->pitch = EaseTowards(carSound->pitch, 0.45f, 3 * StepTime);
        motors.SwitchOff();
    }
}

void AI::OnContactBegin(const Collider& other) {
    if (other.HasTag(Tag::Ground) || other.HasTag(Tag::Bridge)) rb->SetConstraints(Freeze::None);
}

void AI::CheckStuck() {
    const float speed = rb->Velocity().x;
    // Beyond the finish a slow car is just braking, so there only its angle counts.
    const bool isStuck = std::abs(angleCar) > 80 || (speed > -15 && speed < 5 && !isFinish);
    if (isStuck && isStartRace) {
        // The flag lets one call be scheduled however many steps the car stays stuck; getting free
        // within the 2 seconds cancels it.
        if (!std::exchange(isRecMove, true)) CallAfter(&AI::RecoveryMove, 2);
    } else if (std::exchange(isRecMove, false)) {
        Cancel(&AI::RecoveryMove);
    }
}

void AI::RecoveryMove() {
    // Leaves isRecMove set, so a wreck that stays stuck schedules no further calls.
    if (isDestr) return;
    SetUpright({3, 15});
    isRecMove = false;
}

bool AI::LiesOnItsRoof() const {
    const Vec2 velocity = rb->Velocity();
    return std::abs(angleCar) > 120 && velocity.x <= 0.1f && velocity.y <= 0.1f;
}

void AI::Recovery() {
    if (isDestr || !LiesOnItsRoof()) return;
    SetUpright({0, 1});
    isRec = false;
}

void AI::SetUpright(Vec2 lift) {
    node->SetPosition(Position() + lift);
    node->SetAngle(0);
}

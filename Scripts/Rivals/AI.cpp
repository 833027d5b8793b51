/*
 * Sets a rival up for the stage and the player's car, then governs its speed, boosts and weapons
 * during the race. Creation saves the model's speed, scales the working values and starts the
 * repeating calls that launch boosts and, for a boss, rockets. Boosts and delayed shots run as
 * coroutines: a boost holds isBoost for its time, and the frame methods read that flag through
 * IsBoosting. The player's position feeds back into maxSpeed on every frame.
 */
#include "Scripts/Rivals/AI.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/RivalCollisions.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Rivals/BoostRival.h"

namespace {

/// How a stage scales its rivals.
struct Stage {
    // The first two multiply the model's own values, while spdCor replaces the rival's.
    float speed, health, spdCor;
};
constexpr std::array<Stage, Campaign::MostStages> Stages{{{0.85f, 1.1f, 0.15f},
                                                          {0.95f, 1.3f, 0.25f},
                                                          {1.1f, 1.6f, 0.35f},
                                                          {1.2f, 2, 0.4f},
                                                          {1.3f, 2.5f, 0.45f},
                                                          {1.4f, 3, 0.5f},
                                                          {1.5f, 5, 0.55f}}};

/// By the id of the player's car: the map, counted from 0, that it is meant for.
constexpr std::array<int, CarCount> CarTiers{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5, 5};

}  // namespace

void AI::OnCreate() {
    Run(ShowHealth());
    GetDustColor(*dust);
    IgnoreRivals(false);
    rotation = node->Angle();
    // Must come before ApplyStage, which scales startMaxSpeed alone, so that startSpeed keeps the
    // model's own speed.
    startSpeed = startMaxSpeed = maxSpeed;
    motors.Connect(*node);
    corNitro = 0.12f * float(GameManager::instance->curStage);
    carSound->volume = 0;
    carSound->pitch = 0.3f;
    ApplyStage();
    ApplyCarTier();

    CallEvery(&AI::StartBoost, 0, 3);
    if (isBoss) CallEvery(&AI::StartRocket, 5, 5);
}

void AI::ApplyStage() {
    // Stages count from 1 and rows from 0, so the stored stage has to lie between 1 and
    // MostStages.
    const Stage& stage = Stages[size_t(Stored::CurrentStage.Get() - 1)];
    startMaxSpeed *= stage.speed;
    // Fills the rival up to its scaled maximum: 100 becomes 130 for both values in stage 2.
    curHealth = maxHealth *= stage.health;
    spdCor = stage.spdCor;
}

void AI::ApplyCarTier() {
    const int tier = CarTiers.at(size_t(SnapScrolling::selectedCarID));
    // Car 3 has tier 2, so on map 4 the rival loses 0.2 of its damage factor. A car at or above
    // the map's tier changes nothing.
    damCor -= 0.1f * float(std::max(0, GameManager::instance->curMap - tier));
}

Sequence AI::ShowHealth() {
    sliderHealth->SetActive(false);
    co_await Seconds(2.5f);
    sliderHealth->SetActive(true);
}

void AI::OnFrame() {
    constexpr float RunOut = 60;
    if (isStartRace) ShowNitro();
    FollowPlayer();
    if (Position().x > GameManager::instance->FinishX() + RunOut) isFinish = true;
    if (GameManager::isShowResult) IgnoreRivals(true);
}

// Puts the bar back to the angle the car had at creation, so that it does not roll with the car.
void AI::OnLateFrame() { sliderHealth->SetAngle(rotation); }

void AI::ShowNitro() {
    Particles& flame = *boostObject->boostFlame;
    // The flame's own state serves as memory: the lines below run only when a boost begins or
    // ends.
    if (IsBoosting() == flame.IsPlaying()) return;
    IsBoosting() ? flame.Play() : flame.Stop();
    motors.UseFrontAndRear(!IsBoosting());
}

void AI::FollowPlayer() {
    constexpr float FarAhead = 30, FarBehind = -40, CatchUp = 1.8f;
    const float lead = Position().x - CarController::instance->Position().x;
    // Worked out from startMaxSpeed, so the factor does not pile up over the frames. With -1000 in
    // stage 1, a rival 35 ahead gets -150 and one 45 behind gets -1800.
    maxSpeed = startMaxSpeed * (lead > FarAhead ? spdCor : lead < FarBehind ? CatchUp : 1);
}

void AI::StartBoost() {
    if (Random::Rules().Int(0, 2) == 0) Run(BoostFor(float(Random::Rules().Int(1, 2))));
}

// Stage 5 gives 0.6 + 0.8 = 1.4 seconds.
void AI::StartAccel() { Run(BoostFor(corNitro + 0.8f)); }

Sequence AI::BoostFor(float time) {
    isBoost = true;
    co_await Seconds(time);
    isBoost = false;
}

void AI::StartRocket() {
    if (isDestr || CarController::instance->curHealth <= 0) return Cancel(&AI::StartRocket);
    Run(StartRocketB(Random::Rules().Int(1, 3)));
}

Sequence AI::StartRocketB(int freq) {
    co_await Seconds(float(freq));
    // Checked again, because the rival may have been wrecked during the wait.
    if (!isDestr) Scene::Spawn(rocket, srp->Position(), srp);
}

void AI::StartMine() { Scene::Spawn(mine, srp->Position() - Vec2(1, 0), srp); }

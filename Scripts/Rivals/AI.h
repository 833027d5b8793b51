#pragma once

#include <vector>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Physics/Joints.h"
#include "Engine/Scene/Behaviour.h"

class AudioSource;
class BoostRival;
class Particles;
class Picture;

/// A rival's driver, on its main body. `instance` is the first rival of the race: in a duel, the boss.
class AI : public Manager<AI> {
public:
    /// The travel of the health bar's fill, from full to empty.
    static constexpr float HealthBarLength = 2.53f;

    bool isBoss = false;
    /// A factor on the damage that it deals to the player.
    float damCor = 1;
    /// Wheel speeds in degrees a second, forward being negative: of the moment, of this stage, and of the model.
    float maxSpeed = 0, startMaxSpeed = 0, startSpeed = 0;
    float curHealth = 0, maxHealth = 0;

    Ref<Body> rb, wheelF, balanceGas;
    Ref<BoostRival> boostObject;
    /// By colour number. Only some models have a painted wheel.
    std::vector<Sprite> carColors, specWheels;
    Ref<Picture> carColor, carSpecWheel;
    /// The health bar, whose child 0 is the fill.
    Ref<Node> sliderHealth;
    Ref<Node> slowEffect;
    Ref<Particles> dust, smokeLight, smokeDark, flameDestroy;
    Ref<AudioSource> carSound, rivalKill;

    Template rocket, mine;
    /// Where rockets and mines leave the car.
    Ref<Node> srp;

    bool isStartRace = false, isGasPush = false, grounded = false, isBoost = false;
    /// Wrecked.
    bool isDestr = false;
    /// It has fallen into a pit and is being put back.
    bool isPond = false;

    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnContactBegin(const Collider& other) override;

    /// The one way to hurt a rival.
    void TakeDamage(float damage);
    void StartMine();
    /// The boost that an accelerator strip gives.
    void StartAccel();
    bool IsBoosting() const { return isBoost && !isDestr && isStartRace; }

private:
    void ApplyStage();
    void ApplyCarTier();

    void ShowNitro();
    void Drive();
    void TuneEngine();
    void UseMotors(bool isOn, size_t jointCount);
    void CheckStuck();
    bool LiesOnItsRoof() const;
    void RecoveryMove();
    void Recovery();

    void StartBoost();
    Sequence StopBoost(float time);
    void StartRocket();
    Sequence StartRocketB(int freq);

    Sequence ShowHealth();
    void ShowSmoke();
    void Wreck();
    void CheckTaskAchieve();

    /// The front wheel's, then those of the rear wheels.
    std::vector<Ref<WheelJoint>> wheelJoints;
    Motor frontWheel, backWheel, backWheel2;
    float maxSpeedT = 0, angleCar = 0, rotation = 0;
    /// The share of its speed that it keeps while far ahead of the player.
    float spdCor = 1;
    /// Extra seconds of boost from an accelerator strip.
    float corNitro = 0;
    bool isRec = false, isRecMove = false;
};

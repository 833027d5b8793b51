#pragma once

#include <vector>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Behaviour.h"
#include "Scripts/Car/Chassis.h"

class AudioSource;
class BoostRival;
class Image;
class Picture;

/// A rival's driver, on its main body. `instance` is the first rival of the race: in a duel, the boss.
class AI : public Manager<AI> {
public:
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
    Ref<Node> sliderHealth, slowEffect;
    Ref<Image> healthFill;
    Ref<Particles> dust, smokeLight, smokeDark, flameDestroy;
    Ref<AudioSource> carSound, rivalKill;

    Template rocket, mine;
    /// Where rockets and mines leave the car.
    Ref<Node> srp;

    bool isStartRace = false, isGasPush = false, grounded = false, isBoost = false;
    /// Wrecked.
    bool isDestr = false;
    /// It lies in a pit, which is about to put it back on the track.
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
    bool IsBoosting() const { return isBoost && isStartRace && !isDestr && !isFinish; }

private:
    void ApplyStage();
    void ApplyCarTier();

    void ShowNitro();
    void FollowPlayer();
    void Drive();
    void PushWithNitro();
    void TuneEngine();
    void CheckStuck();
    bool LiesOnItsRoof() const;
    void RecoveryMove();
    void Recovery();
    void SetUpright(Vec2 lift);

    void StartBoost();
    Sequence BoostFor(float time);
    void StartRocket();
    Sequence StartRocketB(int freq);

    Sequence ShowHealth();
    void Wreck();
    void CheckTaskAchieve();

    Motors motors;
    float maxSpeedT = 0, angleCar = 0, rotation = 0;
    /// The share of its speed that it keeps while far ahead of the player.
    float spdCor = 1;
    /// Extra seconds of boost from an accelerator strip.
    float corNitro = 0;
    /// It is well past the finish, and pulls up before the track ends.
    bool isFinish = false;
    /// A recovery from its roof, or from being stuck, is pending.
    bool isRec = false, isRecMove = false;
};

#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Core/Phrase.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Behaviour.h"
#include "Scripts/Car/Chassis.h"
#include "Scripts/Car/PartType.h"

class AudioSource;
class Boost;
class ModDetails;
class Picture;
class SaveLoadManager;

/// The player's car in a race, on its main body: loadout, drive, nitro, health, arms, wreck and finish.
class CarController : public Manager<CarController> {
public:
    /// The children of `carEffect`, each a holder of particles: by box id, and twice by kind of super bonus.
    enum EffectGroup { BoxPickups, PartPickups, RunningBonuses };

    /// It has fallen into a pit or lava.
    static inline bool& isCliff = LaunchScoped(false);
    /// The body left the track while neither wheel touched it.
    static inline bool& stateCarCol = LaunchScoped(false);
    /// Track lies near the car.
    static inline bool& isGrounded = LaunchScoped(false);
    /// A wheel's sensor touches track.
    static inline bool& grounded = LaunchScoped(false);

    /// Factors on the damage that it takes, and on the damage that it deals to rivals.
    float damage = 1, rivalDamage = 1;
    /// The wheels' speed at full throttle, in degrees a second; forward is negative.
    float maxSpeed = 0;
    float curHealth = 0, maxHealth = 0;
    /// Nitro: in store, the capacity, and burned in a second.
    float boost = 0, startBoost = 0, boostCons = 0;
    int countRocket = 0, maxRocket = 0;
    /// By `PartType`: exactly 1 unless such a part is fitted.
    std::array<float, PartType::Count> details{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

    Ref<Body> rb, wheelF;
    /// The light body that takes the throttle's assist and the nitro's kick.
    Ref<Body> balanceGas;
    Ref<Boost> carBoost;
    uint32_t mapLayer = 0;
    Ref<SaveLoadManager> saveLoadManager;
    Ref<ModDetails> modDetails;

    /// By colour number. Only some models have a painted wheel.
    std::vector<Sprite> colors, specWheels;
    Ref<Picture> carColor, specWheel;
    Ref<Node> saw, carEffect, shield;
    /// Child k shows part type k.
    Ref<Node> mods;
    Ref<Particles> dust, smokeLight, smokeDark, flameDestroy;
    Ref<AudioSource> carSound;
    Phrase causeVictory, causeDefeat, cardesText;

    Template rocket, mine;
    /// Where rockets and mines leave the car.
    Ref<Node> srp;

    bool isStartRace = false, isPond = false, boostActive = false;
    /// Wrecked and waiting for a revive; wrecked at least once in this race.
    bool isWaiting = false, isCrash = false;
    /// It has reached the finish, and brakes from then on.
    bool isFinish = false;
    bool endRace = false, isShowResult = false;

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnContactBegin(const Collider& other) override;
    void OnContactEnd(const Collider& other) override;

    void GasButtonDown() { isGasPush = true; }
    void GasButtonUp() { isGasPush = false; }
    void TurnLeftButtonDown();
    void TurnLeftButtonUp() { isTurnLeft = false; }
    void TurnRightButtonDown();
    void TurnRightButtonUp() { isTurnRight = false; }
    /// Puts a stuck car back on its wheels.
    void ResCar();
    /// Slows the car as if it had shared its momentum with that many kilograms.
    void Absorb(float mass);
    void StartRocket();
    void StartMine();
    /// Brings the rocket button's count and its empty look up to date.
    void ShowRockets();

    /// The one way to hurt the car.
    void TakeDamage(float amount);
    /// The car's share of a revive: full health, a free front wheel, its own colour and no flames.
    void Revive();
    /// Hands the result to the session, once in a race. Start it with `Run`.
    Sequence ShowResult(std::string cause, float delay);
    /// The ending after the last level.
    void GameDone() { Run(FinishScene()); }

    bool IsFitted(int partType) const { return details[size_t(partType)] != 1; }
    /// From the first step at the finish on. No wreck or rescue follows it.
    bool HasFinished() const { return hasFinished; }
    /// The particles of a box id or of a kind of super bonus.
    Ref<Particles> Effect(EffectGroup group, int index) const;
    /// Whether the nitro button is held, and the store lets the nitro burn.
    bool WantsNitro() const;
    /// The body cannot turn while it touches nothing, unless the player tilts it or a crane holds it.
    void LockRotation(bool isLocked);

private:
    static constexpr float IdlePitch = 0.65f;

    // The loadout.
    void GetBalance();
    void GetColor();
    void GetDetails();
    void GetRockets();
    void GetUpgrade();

    // The drive.
    void ControlInAir();
    void Throttle();
    void Tilt();
    void KickWithNitro();
    void TuneEngine();
    void CountFlips();
    void CheckStuck();
    void ShowResButton();

    // The gauges and the lessons.
    void ShowSpeed();
    void ShowSpeedInd();
    void ShowNitro();
    void OpenLessons();

    void BurnNitro();
    void LightNitro();
    void PutOutNitro();
    void StopBoostSound();
    void StartRepRockets();
    void RepRockets();

    // Wreck and finish.
    Sequence CreateShield(float sc);
    void DetectWreck();
    Sequence RescueCar();
    void AnnounceWreck();
    void HandleFinish();
    void GetFinishResult();
    Sequence FinishScene();

    Motors motors;
    Vec2 startPosition{0};
    float rotation = 0, angleCar = 0;
    /// The throttle's present motor speed, and the rate at which it follows `maxSpeed`.
    float maxSpeedT = 0, accel = 0.6f;
    int defPlus = 0;
    bool isGasPush = false, isTurnLeft = false, isTurnRight = false;
    bool isRocketLearn = false, isNitroLearn = false, isRotateLearn = false, firstMap = false;
    bool lowBoost = false, blockDamage = false, isBlock = false, isRepRock = false;
    bool isRescue = false, isCanRes = false;
    bool firstRot = false, hasFinished = false, gameOver = false;
};

#pragma once

#include "Engine/Scene/Behaviour.h"

class Animation;
class Ragdoll;

/// The player's gun, flamethrower or bomb launcher. It fires by itself at each zombie that enters its trigger.
class Weapon : public Behaviour {
public:
    static constexpr int FlamethrowerCar = 13, BombLauncherCar = 14;

    static inline int& patronCount = LaunchScoped(0);
    /// The zombie that the latest bomb aims at.
    static inline Ref<Node> target;

    /// Its picture. A car without the upgrade hides it, until it has found ammunition in a box and fires.
    Ref<Node> model;
    /// The muzzle. It has the sound, and a flamethrower's particles.
    Ref<Node> gunShot;
    Ref<Animation> gunShotAnima;
    Template projectile;
    Ref<Node> startPoint;

    /// Sets `patronCount` and shows it on the HUD.
    static void SetAmmunition(int count);

    void OnTriggerBegin(const Collider& other) override;
    void OnTriggerEnd(const Collider& other) override;

private:
    void Shoot(Ref<Ragdoll> zombie);
    void StartFlame(Ref<Ragdoll> zombie);
    Sequence DieZombie(Ref<Ragdoll> zombie);
    void StopFlame();
    Sequence StartBomb(Ref<Ragdoll> zombie);

    /// A zombie is listed once for each of its colliders.
    std::vector<Ref<Ragdoll>> inReach;
    bool shotDone = false;
};

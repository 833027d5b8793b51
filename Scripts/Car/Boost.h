#pragma once

#include "Engine/Scene/Behaviour.h"

class AudioSource;
class Body;
class CarController;
class Particles;

/// The nitro of the player's car: a body of its own that pushes the car along its nose.
class Boost : public Manager<Boost> {
public:
    /// The thrust.
    int boost = 0;
    /// The nitro button is held.
    bool isBoost = false;
    /// The car's ram touches a rival.
    bool isCollis = false;
    Ref<Particles> boostFlame;
    Ref<AudioSource> boostSound;

    void OnStart() override;
    void OnStep() override;
    void OnTriggerBegin(const Collider& other) override;
    void OnTriggerEnd(const Collider& other) override;

private:
    void Push();

    Ref<CarController> carController;
    Ref<Body> rb;
    /// The push has let the car pass through its rivals.
    bool isOutrun = false;
};

#pragma once

#include "Engine/Scene/Behaviour.h"

class Animation;
class Body;
class Particles;

/// A machine by the road that a `Lever` sets going.
class Crane : public Behaviour {
public:
    enum Kind { LiftingField, WreckingBall, Press, Hoist, Ladle };

    /// Seconds from the lever until a ball or a press strikes, and until a ladle's iron reaches the road.
    static constexpr float StrikeTime = 0.33f, PourTime = 2;
    /// A lifting field holds the player's car.
    static inline bool& isCraneActivate = LaunchScoped(false);

    Kind id = LiftingField;
    Ref<Particles> craneEffect, dustCrane;
    Ref<Animation> craneAnimation;
    /// Off until the lever is thrown. That of a lifting field lies on the crane's own node.
    Ref<Collider> craneCollider;
    /// The lifting field has taken the car; it is armed.
    bool isActive = false, isLeverOn = false;

    void OnTriggerBegin(const Collider& other) override;
    void OnTriggerEnd(const Collider& other) override;

    void CraneActivate();

private:
    Sequence GetDustPear();
    Sequence GetLavaDamage();

    Ref<Body> carRB;
};

/// The player's car throws it by driving past, once.
class Lever : public Behaviour {
public:
    /// May be empty.
    Ref<Crane> crane;
    bool isActive = false;

    void OnStart() override;
    void OnTriggerBegin(const Collider& other) override;

private:
    Ref<Animation> leverOn;
};

#pragma once

#include "Engine/Scene/Behaviour.h"

class CarController;

/// Gives the player's car, and one body of it, the weight and drag that they have in water or out of it.
void Immerse(const Component& part, bool isInWater);

/// What both of the player's wheels sense: the track, the finish and water.
class CarWheel : public Behaviour {
public:
    void OnStart() override;
    void OnTriggerBegin(const Collider& other) override;
    void OnTriggerEnd(const Collider& other) override;

protected:
    virtual void CrossWaterline(const Collider& pond, bool isInWater);
    void Land(const Collider& other, bool& isTouching);
    /// False when `other` is nothing that a wheel takes off from.
    bool TakeOff(const Collider& other, bool& isTouching, bool isOtherWheelTouching);

    Ref<CarController> car;
};

/// The player's rear wheel, the only one that feels bridges.
class BackWheel : public CarWheel {
public:
    /// It touches track or a rival.
    static inline bool& stateBackWheel = LaunchScoped(false);

    void OnContactBegin(const Collider& other) override;
    void OnContactEnd(const Collider& other) override;
    void OnTriggerBegin(const Collider& other) override;
};

/// The player's front wheel, which also raises the dust and makes the splashes.
class FrontWheel : public CarWheel {
public:
    /// It touches track or a rival.
    static inline bool& stateFrontWheel = LaunchScoped(false);

    void OnContactBegin(const Collider& other) override;
    void OnContactEnd(const Collider& other) override;

private:
    void CrossWaterline(const Collider& pond, bool isInWater) override;
};

#pragma once

#include "Engine/Scene/Behaviour.h"

class CarController;

/// A pool of molten iron or lava, which burns whoever enters it first and nobody after. Its node's animation shows it.
class IronLava : public Behaviour {
public:
    bool isLava = false;

    void OnTriggerBegin(const Collider& other) override;
    void OnTriggerEnd(const Collider& other) override;

private:
    void GetCarDamage();

    Ref<CarController> carController;
    /// The car is in the pool while its body or any wheel is.
    int partsInside = 0;
};

#pragma once

#include "Engine/Scene/Behaviour.h"

class AI;

/// A rival's ram sensor. It lets a boosting rival pass through the player's car.
class RivalOutrun : public Behaviour {
public:
    Ref<AI> ai;

    void OnTriggerBegin(const Collider& other) override;
    void OnTriggerEnd(const Collider& other) override;

private:
    void DeCollis();

    int countTrigger = 0;
};

#pragma once

#include "Scripts/Rivals/AI.h"

/// A rival's nitro: a body of its own that pushes the car along its nose.
class BoostRival : public Behaviour {
public:
    Ref<AI> ai;
    /// The thrust.
    int boost = 0;
    /// The rival's ram touches the player's.
    bool isCollis = false;
    Ref<Particles> boostFlame;

    void OnStep() override {
        if (ai->IsBoosting()) Get<Body>()->AddForce(node->Right() * float(boost) * (ai->grounded ? 2 : 1.5f));
    }
};

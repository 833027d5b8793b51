#pragma once

#include "Engine/Scene/Behaviour.h"

/// A hazard that takes a share of the player's full health, and a fixed amount on top.
class Harmful : public Behaviour {
public:
    float damage = 0;
    int plusDamage = 0;

protected:
    void HurtCar() const;
};

/// Takes that share of the full health of the player's car, or of a rival.
void TakeShare(auto& victim, float share) { victim.TakeDamage(std::trunc(victim.maxHealth * share)); }

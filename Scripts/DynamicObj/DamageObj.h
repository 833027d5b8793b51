#pragma once

#include "Scripts/DynamicObj/Harmful.h"

/// A trigger that hurts the player's car once. The animation of its node, if there is one, shows the blow.
class DamageObj : public Harmful {
public:
    bool isDamage = false;

    void OnTriggerBegin(const Collider& other) override;
};

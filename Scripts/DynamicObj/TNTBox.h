#pragma once

#include "Engine/Scene/Behaviour.h"

/// Blows up under the first car that reaches it, the player's or a rival.
class TNTBox : public Behaviour {
public:
    Template explosion;
    bool isExplode = false;

    void OnTriggerBegin(const Collider& other) override;
};

#pragma once

#include "Engine/Scene/Behaviour.h"

/// Plays its node's animation when the player's car first enters its trigger.
class Ventil : public Behaviour {
public:
    bool isRotate = false;

    void OnTriggerBegin(const Collider& other) override;
};

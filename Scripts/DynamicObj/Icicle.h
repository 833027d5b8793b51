#pragma once

#include "Engine/Scene/Behaviour.h"

class Particles;

/// Shaken loose by a blast or an obstacle, and shattered by the player's car, which it does not hurt.
class Icicle : public Behaviour {
public:
    /// The shards, as a dust.
    Template icicleParts;
    Ref<Particles> dust;

    void OnTriggerBegin(const Collider& other) override;
    void OnContactBegin(const Collider& other) override;
};

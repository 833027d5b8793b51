#pragma once

#include "Engine/Scene/Behaviour.h"

class DistanceObj;
class Particles;

/// On a zombie's trunk: drips while that slides along the road, and clears the corpse away behind the car.
class ZombieBlood : public Behaviour {
public:
    Ref<Particles> blood;
    Ref<DistanceObj> disObj;
    Ref<Node> zombie;
    /// The zombie is dead and waits to be hidden.
    bool isRagdol = false;

    void OnFrame() override;
    void OnContactBegin(const Collider& other) override;
    void OnContactEnd(const Collider& other) override;
};

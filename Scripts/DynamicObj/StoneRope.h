#pragma once

#include "Engine/Scene/Behaviour.h"

class Particles;

/// A stone that hangs over the road.
class StoneRope : public Behaviour {
public:
    Ref<Particles> dust;
    bool isDust = false;

    void OnContactBegin(const Collider& other) override;
};

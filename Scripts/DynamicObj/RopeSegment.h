#pragma once

#include "Engine/Scene/Behaviour.h"

/// A plank of a rope bridge, which sheds dust when the player's car first runs over it.
class RopeSegment : public Behaviour {
public:
    bool isPlay = false;

    void OnContactBegin(const Collider& other) override;
};

#pragma once

#include "Engine/Scene/Behaviour.h"

class DistanceObj;

/// One of the three parts of a super bonus, on the track. Its parent has the animation.
class ExtraPart : public Behaviour {
public:
    /// An `ExtraBonusKind`.
    int id = 0;
    bool isTook = false;
    Ref<DistanceObj> distanceObj;

    void OnTriggerBegin(const Collider& other) override;
};

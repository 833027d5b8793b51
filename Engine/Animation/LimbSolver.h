#pragma once

#include "Engine/Scene/Behaviour.h"

/// Turns two bones so that the limb's tip reaches for a target, after the animations have moved that.
class LimbSolver : public Behaviour {
public:
    /// `lower` is a child of `upper`, and `tip` a child of `lower`.
    Ref<Node> upper, lower, tip, target;
    /// At 0 the bones are left alone; at 1 they are the solver's.
    float weight = 1;
    /// The middle joint lies to the left of the line from the limb's root to the target, or else to its right.
    bool bendsLeft = true;

    void OnLateFrame() override;
};

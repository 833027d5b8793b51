#pragma once

#include "Engine/Scene/Behaviour.h"

class Particles;

/// On the first of a row of hanging blocks. Once the player's car touches it, their holders let go by a pattern.
class FallBlockChain : public Behaviour {
public:
    /// The first three drop at once. A wave drops one block a step; a broken one rests for two steps after the sixth.
    enum Pattern : int { Evens, Odds, Four, Wave, BrokenWave };

    /// Seconds between steps.
    float fallTime = 1;
    Pattern setFall = Evens;
    /// A wave takes two more blocks.
    bool fullFall = false;
    std::vector<Ref<Node>> handBone;
    /// By holder.
    std::vector<Ref<Particles>> dust;
    bool isFall = false;

    void OnContactBegin(const Collider& other) override;

private:
    Sequence GetFall(float timer);
    /// The step, from 1, at which that holder lets go; empty if it holds.
    std::optional<int> StepOf(int holder) const;
};

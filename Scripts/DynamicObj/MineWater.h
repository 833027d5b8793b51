#pragma once

#include "Scripts/DynamicObj/Harmful.h"

class Body;

/// On a mine that floats on a chain. A car that creeps up to it only pushes it aside.
class MineWater : public Harmful {
public:
    Template waterExp;
    /// The chain's links.
    std::vector<Ref<Body>> bone;

    void OnContactBegin(const Collider& other) override;
};

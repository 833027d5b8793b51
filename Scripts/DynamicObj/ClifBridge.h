#pragma once

#include "Engine/Scene/Behaviour.h"

class Particles;

/// One slab of a rock bridge that crumbles behind the player's car, and under it if it lingers.
class ClifBridge : public Behaviour {
public:
    /// Its place in `segmets`, which lists the whole bridge.
    int id = 0;
    std::vector<Ref<Node>> segmets;
    float timer = 1;
    bool isCol = false;
    /// Only the first slab needs `dust2`, at the cliff's edge.
    Ref<Particles> dust1, dust2;

    void OnContactBegin(const Collider& other) override;
    void OnContactEnd(const Collider& other) override;

private:
    Sequence GetFall(float wait);
};

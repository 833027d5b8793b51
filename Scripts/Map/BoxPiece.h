#pragma once

#include "Engine/Scene/Behaviour.h"

class Body;

/// A piece of debris: it is flung, spins, fades and vanishes.
class BoxPiece : public Behaviour {
public:
    static constexpr float Life = 5;
    /// The debris being made comes from a blast.
    static inline bool& isExplode = LaunchScoped(false);

    Vec2 forceDir{0};
    int spin = 0;
    /// May be empty.
    Ref<Body> rb;

    void OnCreate() override;

private:
    Sequence DestroyBoxPiece();
};

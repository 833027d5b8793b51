#pragma once

#include "Engine/Scene/Behaviour.h"

class Particles;

/// One of a row of platforms, which falls a while after the player's car has come down on it.
class FallingPlatform : public Behaviour {
public:
    float fallTimer = 1, dustTime = 0.1f;
    /// Its place in the row; the first is neither.
    bool isBetween = false, isEnd = false;
    bool isFalling = false;
    /// Towards the next platform, and towards the one before.
    std::array<Ref<Particles>, 2> breakDust;
    std::array<Ref<Particles>, 2> groundDust;

    void OnContactBegin(const Collider& other) override;

private:
    Sequence FallPlatform(float timer);
    Sequence GroundFall();
};

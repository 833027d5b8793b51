#pragma once

#include "Engine/Scene/Behaviour.h"

class Particles;

/// A deck on two hooks. One gives way a while after the player's car drives on, and the deck swings down on the other.
class Bridge : public Behaviour {
public:
    std::array<Ref<Node>, 2> hook;
    float fallTimer = 1;
    /// By hook.
    std::array<Ref<Particles>, 2> breakDust, groundDust;
    /// Whether chance picks the hook, rather than `setHook`.
    bool random = false;
    int setHook = 0, randHook = 0;
    /// A hook has broken; the deck has landed; chance has picked.
    bool isFalling = false, isFall = false, isSetHook = false;

    void OnContactBegin(const Collider& other) override;

private:
    Sequence GetFall(float timer);
};

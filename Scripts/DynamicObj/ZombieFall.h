#pragma once

#include "Engine/Scene/Behaviour.h"

class Animator;

/// A zombie by the road that is bowled over whenever a rival drives past.
class ZombieFall : public Behaviour {
public:
    /// Its node also has the `Ragdoll`.
    Ref<Animator> zombie;
    bool isFall = false;

    void OnTriggerBegin(const Collider& other) override;

private:
    void GetUp() { isFall = false; }
};

#pragma once

#include "Engine/Scene/Behaviour.h"

/// A launched bomb. It flies to where `Weapon::target` stood, and bursts on the first zombie that it touches.
class Projectile : public Behaviour {
public:
    /// Its root has the sound.
    Template explosionGL;

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerBegin(const Collider& other) override;

private:
    Ref<Node> zombie;
    Vec2 targetPos{0};
    bool hasBurst = false;
};

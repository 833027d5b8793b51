#pragma once

#include "Engine/Scene/Behaviour.h"

class Picture;

/// A barrel that the car or another blast sets off.
class BarrelDestroy : public Behaviour {
public:
    /// Exploded in this race.
    static inline int& countBarrel = LaunchScoped(0);

    Ref<Picture> spriteRenderer;
    /// The solid barrel, and the blast's trigger, which is off until then.
    Ref<Collider> boxCollider2, circleCollider2D;
    /// The blast's particles and sound, which outlive the barrel.
    Template explosion;

    void OnContactBegin(const Collider& other) override;
    void OnTriggerBegin(const Collider& other) override;

private:
    /// The car's body or its saw.
    void MeetPlayer(const Collider& other);
    void ExplodeBarrel();
    void TaskAchiev();

    bool isExploded = false;
};

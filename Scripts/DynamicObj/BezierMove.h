#pragma once

#include "Engine/Scene/Behaviour.h"

class Body;
class Particles;

/// A rocket of a `RocketLauncher`, disabled until its launch. It follows a curve, then flies straight on.
class BezierMove : public Behaviour {
public:
    /// The node whose source sounds every such rocket's explosion.
    static constexpr std::string_view ExplosionFX = "ExplosionFX";

    bool rocketStart = false;
    /// The blast; its collider is switched on once it has been spawned.
    Template rocketExp;
    /// Curves a second.
    float speedStart = 1;
    Ref<Particles> explosion;
    Ref<Node> P0, P1, P2, P3;
    float t = 0;

    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnTriggerBegin(const Collider& other) override;

private:
    Sequence ChangeOrderLayer();
    void Explode();

    Ref<Body> rb;
    bool fly = false, hasExploded = false;
};

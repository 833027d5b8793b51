#pragma once

#include "Engine/Scene/Behaviour.h"

class Body;
class Particles;

/// A boulder that drives itself along, and turns light against the player's car so as to go over it.
class RollingBall : public Behaviour {
public:
    /// A torque; a positive one rolls it towards the start.
    float speedRoll = 0;
    /// May be empty.
    Ref<Node> dust;
    Ref<Particles> effect;
    /// The car has touched it; touches it now.
    bool isCol = false, isCarCol = false;

    void OnCreate() override { rotation = node->Angle(); }
    void OnStart() override;
    void OnStep() override;
    void OnLateFrame() override;
    void OnContactBegin(const Collider& other) override;
    void OnContactEnd(const Collider& other) override;

    void Rolling(float speed);

private:
    Ref<Body> rb;
    float rotation = 0;
};

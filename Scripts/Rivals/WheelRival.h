#pragma once

#include "Engine/Scene/Behaviour.h"

class AI;

/// What a rival's front or rear wheel senses. With both off the road, the body cannot turn.
class WheelRival : public Behaviour {
public:
    Ref<AI> rival;
    Ref<WheelRival> otherWheel;

    void OnContactBegin(const Collider& other) override;
    void OnContactEnd(const Collider& other) override;
    void OnTriggerBegin(const Collider& other) override { Float(other, true); }
    void OnTriggerEnd(const Collider& other) override { Float(other, false); }

private:
    void Float(const Collider& water, bool isInside);

    bool onGround = false;
};

class FrontWheelRival : public WheelRival {};
class BackWheelRival : public WheelRival {};

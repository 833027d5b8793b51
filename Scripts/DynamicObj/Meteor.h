#pragma once

#include "Scripts/DynamicObj/Harmful.h"

class Body;

/// Falls at a steady speed against the race's direction, and bursts on the road or on the player's car.
class Meteor : public Harmful {
public:
    Ref<Body> rb;
    /// The rock with its tail.
    Ref<Node> sprite;
    Template groundExp;

    void OnStart() override;
    void OnStep() override;
    void OnContactBegin(const Collider& other) override;

private:
    float xSpeed = 0, ySpeed = 0;
    bool hasBurst = false;
};

#pragma once

#include "Engine/Physics/Body.h"

/// Ties the body of its own node to another body, or to the world when that is empty, as they stand when it first
/// runs. It exists while it and both bodies run. The two bodies do not collide.
class Joint : public Component {};

/// Speeds are degrees per second; negative rolls forward.
struct Motor {
    float speed = 0, maxTorque = 0;
};

struct Suspension {
    float frequency = 9, damping = 0.8f;
    /// Each way.
    float travel = 0.25f;
};

/// On a car's body: lets `wheel` spin about its origin and spring along the car's up axis.
class WheelJoint : public Joint {
public:
    /// The motor starts switched off.
    WheelJoint(Ref<Body> wheel, Suspension suspension, Motor motor);

    Motor GetMotor() const;
    /// Also switches the motor on.
    void SetMotor(Motor motor);
    void UseMotor(bool isOn);
};

/// Degrees that the joint's own body may turn against the other, counted from the pose in which it was built.
struct AngleLimits {
    float lower = 0, upper = 0;
};

class HingeJoint : public Joint {
public:
    /// `anchor` is in the space of the joint's own node.
    explicit HingeJoint(Ref<Body> other, Vec2 anchor = {}, std::optional<AngleLimits> limits = {});
};

class WeldJoint : public Joint {
public:
    explicit WeldJoint(Ref<Body> other);
};

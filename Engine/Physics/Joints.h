#pragma once

#include "Engine/Physics/Body.h"

/// Ties the body of its own node to another body, or to the world when that is empty, as they stand when it first
/// runs. It exists while it and both bodies run. The two bodies do not collide.
class Joint : public Component {
protected:
    /// The two bodies, and the point that they share in the space of each.
    struct Ends {
        b2Body *own, *other;
        Vec2 ownAnchor, otherAnchor;
    };

    explicit Joint(Ref<Body> other) : other(other), isToWorld(!other) {}

    void OnResume() override { MarkStale(); }
    void OnSuspend() override;
    void OnMoved() override;
    void OnScaled() override { OnMoved(); }

    /// Where the joint is in the world, asked when it first runs.
    virtual Vec2 Pivot() const = 0;
    virtual b2Joint* Make(const Ends& ends) = 0;

    /// Degrees that its own node is turned against the other.
    float Bend() const;

    Ref<Body> other;
    b2Joint* simulated = nullptr;
    float firstBend = 0;

private:
    friend class Body;
    friend class PhysicsWorld;

    /// In the space of each body's node, so that they scale with it.
    struct Anchors {
        Vec2 own, other;
    };

    void MarkStale();
    void Refresh();
    void Release();

    std::optional<Anchors> anchors;
    bool isToWorld, isStale = false;
};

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

    Motor GetMotor() const { return motor; }
    /// Also switches the motor on.
    void SetMotor(Motor motor);
    void UseMotor(bool isOn);

private:
    Vec2 Pivot() const override { return other->Position(); }
    b2Joint* Make(const Ends& ends) override;

    Suspension suspension;
    Motor motor;
    bool isMotorOn = false;
};

/// Degrees that the joint's own body may turn against the other, counted from the pose in which it was built.
struct AngleLimits {
    float lower = 0, upper = 0;
};

class HingeJoint : public Joint {
public:
    /// `anchor` is in the space of the joint's own node.
    explicit HingeJoint(Ref<Body> other, Vec2 anchor = {}, std::optional<AngleLimits> limits = {});

private:
    void OnWake() override;
    Vec2 Pivot() const override { return node->ToWorld() * anchor; }
    b2Joint* Make(const Ends& ends) override;

    Vec2 anchor;
    std::optional<AngleLimits> limits;
    /// The bend that the limits count from, as it would be without any mirroring.
    std::optional<float> builtBend;
};

class WeldJoint : public Joint {
public:
    explicit WeldJoint(Ref<Body> other) : Joint(other) {}

private:
    Vec2 Pivot() const override { return Position(); }
    b2Joint* Make(const Ends& ends) override;
};

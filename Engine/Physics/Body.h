#pragma once

#include "Engine/Scene/Component.h"

enum class BodyType { Static, Kinematic, Dynamic };

/// What a body may not do.
struct Constraints {
    bool x = false, y = false, rotation = false;
};

namespace Freeze {
inline constexpr Constraints None{}, Rotation{.rotation = true}, All{true, true, true};
}

/// A rigid body: kilograms, units, seconds and degrees. While disabled it is not simulated, and neither are its
/// colliders and joints. Everything may be set at any time, also before the node wakes.
class Body : public Component {
public:
    explicit Body(BodyType type = BodyType::Dynamic, float mass = 1);

    BodyType Type() const;
    void SetType(BodyType type);
    float Mass() const;
    void SetMass(float mass);
    float GravityScale() const;
    void SetGravityScale(float scale);
    void SetLinearDamping(float damping);
    void SetAngularDamping(float damping);
    void SetConstraints(Constraints constraints);
    /// Changes that constraint alone.
    void FreezeRotation(bool isFrozen);
    void SetMaySleep(bool maySleep);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// A force or torque acts for one step: the next one.
    void AddForce(Vec2 force);
    void AddTorque(float torque);
    void AddImpulse(Vec2 impulse);
};

#pragma once

#include "Engine/Physics/Pose.h"
#include "Engine/Scene/Component.h"

class b2Body;
class b2Joint;
class Collider;
class Joint;

enum class BodyType { Static, Kinematic, Dynamic };

/// What a body may not do.
struct Constraints {
    bool x = false, y = false, rotation = false;

    bool operator==(const Constraints&) const = default;
};

namespace Freeze {
inline constexpr Constraints None{}, Rotation{.rotation = true}, All{true, true, true};
}

/// A rigid body: kilograms, units, seconds and degrees. While disabled it is not simulated, and neither are its
/// colliders and joints. Everything may be set at any time, also before the node wakes.
class Body : public Component {
public:
    explicit Body(BodyType type = BodyType::Dynamic, float mass = 1);

    BodyType Type() const { return type; }
    void SetType(BodyType type);
    float Mass() const { return mass; }
    void SetMass(float mass);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    void SetLinearDamping(float damping);
    void SetAngularDamping(float damping);
    Constraints GetConstraints() const { return constraints; }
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

protected:
    void OnResume() override;
    void OnSuspend() override;
    void OnMoved() override;
    void OnScaled() override;
    void OnReparented() override;

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsWorld;

    /// Forces must not pile up on a body that has been put aside.
    bool AwaitsStep() const { return hasRun ? IsRunning() : IsEnabled(); }
    void Enter();
    void ApplySettings();
    void ApplyMass();
    void Pin();
    void RemakeJoints();

    void TakeNodePlace();
    void Teleport(Pose pose);
    void FinishStep();
    void Show(float share);

    BodyType type;
    float mass, gravityScale = 1, linearDamping = 0, angularDamping = 0;
    Constraints constraints;
    bool maySleep = true, hasRun = false;
    /// Kept here while the body is not in the world.
    struct {
        Vec2 velocity{0}, force{0};
        float angularVelocity = 0, torque = 0;
    } waiting;

    /// Null until the first step after it has begun to run.
    b2Body* simulated = nullptr;
    /// Holds the frozen axes.
    b2Joint* pin = nullptr;
    std::vector<Collider*> colliders;
    std::vector<Ref<Joint>> joints;

    /// The nearest simulated body above, and how many nodes lie above.
    Body* carrier = nullptr;
    int depth = 0;
    /// Before and after the last step, and where the node was last put.
    Pose previous, current, shown;
    /// It moves by itself and its node follows. Otherwise it goes where its node goes.
    bool leadsNode = false;
    /// Its node changed place in the present pass over the bodies.
    bool hasShifted = false;
    /// Game code has moved its node, and the round of steps in which that last happened.
    bool isDisplaced = false;
    std::optional<int> displacedInRound;
};

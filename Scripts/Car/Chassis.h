#pragma once

#include <vector>

#include "Engine/Graphics/Particles.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Joints.h"

// What the player's car and the rivals do alike.

inline constexpr float DryGravity = 1.5f;

/// The motors of a car's wheel joints: the front one, the rear one and perhaps a second rear one. A fourth rolls free.
class Motors {
public:
    /// The rear wheel's speed, in degrees a second. The others follow it one step later.
    float speed = 0;

    void Connect(const Node& body);
    /// At the start of a step.
    void FollowRearWheel() { followerSpeed = speed; }
    /// Also switches them on.
    void Write() const;
    void UseFrontAndRear(bool isOn) const;
    void SwitchOff() const;

private:
    std::vector<Ref<WheelJoint>> wheelJoints;
    float followerSpeed = 0;
};

/// The ground or an overpass, but not a bridge.
bool IsRoad(const Collider& other);

/// Slows a car that is not driven, without ever pushing it backwards.
void Coast(Body& body);
void Brake(Body& body);

/// Snow and ash have dust of their own.
void GetDustColor(Particles& dust);
void RaiseDust(Particles& dust, float speed);
/// Light smoke below half health, and dark smoke below a fifth.
void ShowSmoke(Particles& light, Particles& dark, float health, float maxHealth);

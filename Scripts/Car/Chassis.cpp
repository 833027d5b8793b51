/*
 * Drives the wheel motors and supplies the ground, slowing, dust and smoke helpers for cars.
 * Motors gathers its joints through Connect; after that a step calls FollowRearWheel, may change
 * speed, and ends with Write. Joint order matters throughout, since the index alone tells front
 * from rear.
 */
#include "Scripts/Car/Chassis.h"

#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Tags.h"

namespace {

constexpr size_t Front = 0, Rear = 1, MostMotors = 3;

void HoldBack(Body& body, float force) {
    if (body.Velocity().x >= 0) body.AddForce({-force, 0});
}

}  // namespace

void Motors::Connect(const Node& body) {
    for (const auto& component : body.Components()) {
        auto* joint = dynamic_cast<WheelJoint*>(component.get());
        if (joint && wheelJoints.size() < MostMotors) wheelJoints.emplace_back(joint);
    }
}

void Motors::Write() const {
    for (size_t index = 0; index < wheelJoints.size(); ++index) {
        WheelJoint& joint = *wheelJoints[index];
        // If speed goes from 100 to 200 after FollowRearWheel, the rear joint gets 200 now and the
        // others still get 100.
        joint.SetMotor({index == Rear ? speed : followerSpeed, joint.GetMotor().maxTorque});
    }
}

void Motors::UseFrontAndRear(bool isOn) const {
    for (const size_t index : {Front, Rear}) wheelJoints.at(index)->UseMotor(isOn);
}

void Motors::SwitchOff() const {
    for (const auto& joint : wheelJoints) joint->UseMotor(false);
}

bool IsRoad(const Collider& other) { return other.HasTag(Tag::Ground) || other.HasTag(Tag::Overpass); }

void Coast(Body& body) { HoldBack(body, 2000); }

void Brake(Body& body) { HoldBack(body, 5000); }

void GetDustColor(Particles& dust) {
    constexpr int SnowMap = 2, AshMap = 5;
    const int map = GameManager::instance->curMap;
    if (map == SnowMap) dust.colour = Colour::Grey(1, 0.7f);
    if (map == AshMap) dust.colour = Colour::Grey(0.5f, 0.7f);
}

// Speed 10 gives a rate of 15; from 17 on it stays at 25, and a negative speed gives 0.
void RaiseDust(Particles& dust, float speed) { dust.style.rate = std::clamp(std::trunc(1.5f * speed), 0.f, 25.f); }

void ShowSmoke(Particles& light, Particles& dark, float health, float maxHealth) {
    // With a maximum of 100, 20 still gives light smoke and 19 dark; at 0, or from 50 up, both
    // emitters are left as they are.
    if (health <= 0 || health >= maxHealth * 0.5) return;
    const bool isDark = health < maxHealth * 0.2;
    (isDark ? dark : light).Play();
    (isDark ? light : dark).Stop();
}

/*
 * Drives a rock down at one of two fixed velocities and bursts it once, on the road or the car.
 * The node then stays for 2 seconds, hidden, frozen and without its collider.
 */
#include "Scripts/DynamicObj/Meteor.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Car/Chassis.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Tags.h"

void Meteor::OnStart() {
    // One draw sets both speeds, so they come as a pair: 10 and 15, or 15 and 23.
    const int setSpeed = Random::Rules().Int(0, 1);
    xSpeed = setSpeed == 0 ? 10 : 15;
    ySpeed = setSpeed == 0 ? 15 : 23;
}

void Meteor::OnStep() {
    if (!hasBurst) rb->SetVelocity({-xSpeed, -ySpeed});
}

void Meteor::OnContactBegin(const Collider& other) {
    constexpr float Afterlife = 2;
    const bool isPlayer = other.HasTag(Tag::Car);
    // The exchange is reached only for the car or the road, so touching something else does not
    // use up the burst.
    if (!(isPlayer || IsRoad(other)) || std::exchange(hasBurst, true)) return;
    Settings::Play(Scene::Spawn(groundExp, Position())->Get<AudioSource>());
    sprite->SetActive(false);
    Get<Collider>()->SetEnabled(false);
    rb->SetConstraints(Freeze::All);
    if (isPlayer) HurtCar();
    Scene::Destroy(node, Afterlife);
}

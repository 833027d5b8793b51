#pragma once

#include <string>

#include "Engine/Physics/Joints.h"
#include "Scenes/Templates/Cars/CarLook.h"

/// What every driven machine has: its shape, its masses and its drive.
struct RigStats {
    /// Its file in Assets/Tuning/Looks.
    std::string name;
    CarLook look;
    /// Kilograms: the body, and all wheels together.
    float bodyMass = 0, wheelMass = 0;
    Suspension suspension;
    /// Of all motors together.
    float torque = 0;
    float wheelFriction = 0;
    /// The wheels' speed at full throttle, in degrees a second; forward is negative.
    float maxSpeed = 0;
    int nitroThrust = 0;
    float health = 0;
    std::string engineSound;

    /// Units a second on the flat.
    float Cruise() const { return Radians(-maxSpeed) * look.wheelRadius; }
};

/// One of the player's cars without upgrades, from Assets/Tuning/Cars.json.
struct CarStats : RigStats {
    static CarStats Load(int carID);

    /// Factors on the damage that it takes, and on the damage that it deals to rivals.
    float damage = 1, rivalDamage = 1;
    /// The nitro store, and how much of it burns in a second.
    float nitro = 0, nitroBurn = 0;
    int rockets = 0;
};

/// A rival or a boss before its stage has scaled it, from Assets/Tuning/Rivals.json.
struct RivalStats : RigStats {
    /// As it is fitted out for a map, 1 to 6.
    static RivalStats Rival(int number, int map);
    static RivalStats Boss(int index);

    /// A factor on the damage that it deals to the player.
    float damCor = 1;
    bool isBoss = false;
};

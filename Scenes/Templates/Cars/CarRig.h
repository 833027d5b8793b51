#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/Particles.h"
#include "Engine/Physics/Collider.h"
#include "Scenes/Templates/Cars/CarDress.h"
#include "Scenes/Templates/Cars/CarStats.h"

/// How one side's cars are known to contacts, and where they are drawn.
struct CarSide {
    std::string_view bodyTag, wheelTag;
    int bodyLayer, wheelLayer, drawOrder;
};

/// What the player's car and a rival have alike: bodies, springs, pictures, smoke and sound.
struct CarRig {
    Ref<Body> body, balanceGas, nitro;
    /// The first children of the car, as `CarLook::wheels`.
    std::vector<Ref<Body>> wheels;
    CarDress dress;
    Ref<Node> launcher;
    /// The trigger with which the two sides feel each other's blows.
    Ref<Node> ramSensor;
    Ref<Particles> dust, nitroFlame, smokeLight, smokeDark, flames;
    Ref<AudioSource> engine;
};

/// Holds a wheel on the grid, and still lets it settle on the road.
inline constexpr Constraints HeldOnGrid{.x = true, .rotation = true};

/// Rockets fly at a car's origin, and burst when they reach this.
inline constexpr CircleShape RocketTarget{0.9f};

CarRig BuildRig(Ref<Node> car, const RigStats& stats, const CarSide& side);
Ref<Node> AddTrigger(Ref<Node> parent, std::string name, Shape shape, std::string_view tag = {});
/// From the road to the roof, and `margin` beyond the hull at both ends.
BoxShape Outline(const CarLook& look, float margin);
/// The stretch of road behind a car, on which it drops its mines.
BoxShape Wake(const CarLook& look);

#pragma once

#include "Scenes/Templates/Cars/CarLook.h"
#include "Scripts/Car/CarController.h"

/// Gives the player's car what works on zombies and pickups: its weapon's reach and muzzle, the edge of its saw, the
/// magnet, and the particles under `carEffect`. The pictures of weapon and saw are the caller's.
void AddArmament(CarController& car, const CarLook& look, Ref<Node> weaponModel, int carId);

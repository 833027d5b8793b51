#pragma once

#include <array>

#include "Engine/Graphics/Picture.h"
#include "Scenes/Templates/Cars/CarLook.h"

class CarComponent;

/// The pictures of a car. Its parts, rams and weapon start hidden.
struct CarDress {
    Ref<Picture> body;
    /// As `CarLook::wheels`.
    std::vector<Ref<Picture>> wheels;
    /// Child k is the part of type k.
    Ref<Node> mods;
    std::array<Ref<Node>, 2> rams;
    /// Whatever the model does not have is empty. `saw` holds its arm and `sawBlade`.
    Ref<Node> weapon, saw, sawBlade;
    Ref<Picture> paintedWheel;

    /// Lets `upgrades` show the wheels, rams and weapon that have been bought.
    void Wire(CarComponent& upgrades, const CarLook& look) const;
};

/// Adds the pictures below `car`, from back to front, so that they serve in the world and on a canvas.
CarDress Dress(Ref<Node> car, const CarLook& look, int order = 0);

/// A picture in each of its paints; just the one when it has none.
std::vector<Sprite> Paints(const std::string& sprite);

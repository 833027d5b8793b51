#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Graphics/Particles.h"
#include "Engine/Graphics/Picture.h"
#include "Scripts/Game/Campaign.h"

class SaveLoadManager;

/// What can be seen of a car's wheels, ram and weapon upgrades, on a garage preview and on a race car alike.
class CarComponent : public Behaviour {
public:
    static constexpr int WheelLevels = 3;

    struct Wheel {
        Ref<Picture> picture;
        /// By wheels level.
        std::array<Sprite, WheelLevels> sprites;
        /// How fast it turns as the carousel moves.
        float step = 0;
    };

    int carID = 0;
    Ref<SaveLoadManager> saveLoadManager;
    /// A special wheel that keeps its look at every level has no sprites.
    std::vector<Wheel> wheels;
    std::array<Ref<Node>, 2> defenceCar;
    Ref<Node> weaponCar;

    void OnStart() override;
    void LoadComponents();
};

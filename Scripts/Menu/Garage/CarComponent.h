#pragma once

#include "Engine/Graphics/Particles.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Scene/Behaviour.h"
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

    // On a preview only.
    /// The body, and a wheel that wears its paint; `sprite` is the name that the ten paints share.
    struct Painted {
        Ref<Picture> picture;
        std::string sprite;
    };
    std::vector<Painted> painted;
    std::array<Ref<Node>, PartCount> details;
    Ref<Node> lockCar;
    std::vector<Ref<Picture>> lockCarImg;
    Ref<Particles> dust, dustB;
    /// The carousel, which the wheels roll with.
    Ref<Node> scrollCar;

    void OnStart() override { LoadComponents(); }
    void OnFrame() override;

    /// Shows the upgrades of the record that was loaded last.
    void LoadComponents();
    void Paint(int colour);
};

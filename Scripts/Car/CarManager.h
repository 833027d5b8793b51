#pragma once

#include "Engine/Scene/Behaviour.h"

class CarController;
class Image;
class Label;

/// The entries of `CarManager::pushBut`: four highlights, and the overlay of an empty rocket button.
namespace PushBut {
enum { Gas, Nitro, TurnLeft, TurnRight, NoRockets, Count };
}

/// Holds the player's cars, brings the selected one into the race and routes the controls to it.
class CarManager : public Manager<CarManager> {
public:
    /// By car id: the hidden root of each, which has the `CarController` once it is shown.
    std::vector<Ref<Node>> carControllers;
    Ref<CarController> currentCar;
    /// Where a revive after a fall puts the car.
    Ref<Node> respCarPoint;
    /// Gravity scale and damping in water.
    float gravityCar = 1, dragCar = 0;
    /// The price of a revive.
    int gemRes = 0;
    bool firstMap = false;

    Ref<Node> gasBut, nitroBut, rotateBut1, rotateBut2, resButton;
    std::array<Ref<Image>, PushBut::Count> pushBut;
    /// Each covers one lit cell of the speedometer while it is enabled.
    std::array<Ref<Image>, 6> speedInd;
    Ref<Label> speedText, patrons;

    void OnStart() override;
    void OnFrame() override;

    void GasDown();
    void GasUp();
    void TurnLeftDown();
    void TurnLeftUp();
    void TurnRightDown();
    void TurnRightUp();
    void GetNitro(bool on);
    void StartRocket();

    void LearnGas();
    void LearnRocket();
    void LearnRotate();
    void LearnNitro();

    /// Sets a stuck car back on its wheels.
    void RescueCar();
    /// The revive for gems.
    void RecCarCryst();
    /// Revives the waiting car: at the respawn point after a fall, else where it stands.
    void Revive();

private:
    void RespCar();
};

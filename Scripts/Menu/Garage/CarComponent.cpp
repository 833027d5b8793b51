/*
 * Turns a car's upgrade levels and paint into sprites and shown or hidden nodes. A car tied to the
 * carousel also fades by its distance from the middle and rolls its wheels.
 */
#include "Scripts/Menu/Garage/CarComponent.h"

#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Menu/Garage/UpgradeKind.h"

void CarComponent::OnFrame() {
    if (!scrollCar) return Behaviour::OnFrame();
    // A wide screen would show the neighbours beside the side panels.
    constexpr float OutOfSight = 1000, FadeLength = 300;
    // Fully opaque up to 700 from the middle, half faded at 850 and gone from 1000 on.
    node->opacity = Clamp01((OutOfSight - std::abs(Position().x)) / FadeLength);

    constexpr float DegreesPerStep = -30;
    for (const Wheel& wheel : wheels) {
        // The angle comes from the carousel's place, not from a running sum, so the same place
        // gives the same angle.
        wheel.picture->node->SetLocalAngle(DegreesPerStep * scrollCar->Position().x * wheel.step);
    }
}

void CarComponent::LoadComponents() {
    const auto level = [&](UpgradeKind kind) { return Upgrades::Level(saveLoadManager->dataLoad, carID, kind); };
    for (const Wheel& wheel : wheels) {
        // Wheel levels count from 1 here, and an empty sprite leaves the picture as it was.
        if (const Sprite sprite = wheel.sprites[level(UpgradeKind::Wheels) - 1]) wheel.picture->sprite = sprite;
    }
    for (int ram = 0; ram < std::ssize(defenceCar); ++ram) defenceCar[ram]->SetActive(ram < level(UpgradeKind::Taran));
    weaponCar->SetActive(level(UpgradeKind::Weapons) > 0);
}

void CarComponent::Paint(int colour) {
    for (const Painted& piece : painted) piece.picture->sprite = Sprite::Painted(piece.sprite, colour);
}

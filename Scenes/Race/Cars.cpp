#include "Scenes/Templates/Cars/Cars.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Physics/Collider.h"
#include "Scenes/Race/Race.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Game/Campaign.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Garage/CarComponent.h"

namespace {

/// A little above the road, which lies at 0 under the grid.
constexpr float GridHeight = 1.15f;

Ref<Node> AddHidden(Ref<Node> parent, std::string name, Template build) {
    const Ref<Node> car = parent->AddChild(std::move(name), {0, GridHeight});
    // Rivals overlap, and each must be drawn whole before the next.
    car->z = float(parent->ChildCount());
    car->BuildWhenShown(std::move(build));
    return car;
}

void AddPlayerCars(const Race& race) {
    const Ref<CarManager> manager = race.cars->Get<CarManager>();
    manager->gravityCar = 0.4f;
    manager->dragCar = 1;
    for (int carID = 0; carID < CarCount; ++carID) {
        const auto build = [carID, managers = race.managers](Ref<Node> car) { BuildPlayerCar(car, carID, managers); };
        manager->carControllers.push_back(AddHidden(race.cars, "Car", build));
    }
}

void AddRivals(const Race& race) {
    // One group for all: rivals neither bump nor sense each other.
    race.rivals->Add<CollisionGroup>();
    const Ref<RaceManager> manager = race.managers.Get<RaceManager>();
    // A boss stands 12 behind the first place on the grid, which puts it just ahead of the player.
    manager->rivPos = {{{18.4f, GridHeight}, {11, GridHeight}, {5.6f, GridHeight}}};
    for (int number = 0; number < CarCount; ++number) {
        manager->rivals.push_back(AddHidden(race.rivals, "Rival", [number](Ref<Node> car) {
            BuildRival(car, RivalStats::Rival(number, Stored::CurrentMap.Get()), number % CarComponent::WheelLevels);
        }));
    }
    for (int map = 0; map < Campaign::MapCount; ++map) {
        const auto build = [map](Ref<Node> car) { BuildRival(car, RivalStats::Boss(map), 0); };
        manager->boss.push_back(AddHidden(race.rivals, "Boss", build));
    }
}

}  // namespace

void BuildCars(const Race& race) {
    SeparateLayers();
    AddPlayerCars(race);
    AddRivals(race);
    Sprite::Preload("Cars/Arms/");
    Sprite::Preload("Effects/");
}

/*
 * Sets which physics layers collide, by switching off each restricted layer's pairs with all those
 * it does not name.
 */
#include "Engine/Physics/Physics.h"
#include "Scenes/Race/Race.h"
#include "Scripts/Game/Tags.h"

namespace {

constexpr int LayerCount = 32;

// Pairs are only ever switched off here, so where both layers have a list, each must name the
// other, as Zombies and Saw do.
void MeetsOnly(int layer, std::initializer_list<int> others) {
    for (int other = 0; other < LayerCount; ++other) {
        if (std::ranges::count(others, other) == 0) Physics::IgnoreLayers(layer, other, true);
    }
}

}  // namespace

void SeparateLayers() {
    using namespace Layer;
    MeetsOnly(Patterns, {Patterns});
    MeetsOnly(Ram, {Ram});
    MeetsOnly(Debris, {Track});
    MeetsOnly(Zombies, {Default, CarBody, Barrels, Reach, Saw});
    MeetsOnly(Corpses, {Track, Default, CarBody, Barrels});
    MeetsOnly(Pickups, {CarBody, CarWheels, Reach});
    MeetsOnly(Reach, {Zombies, Pickups});
    MeetsOnly(Saw, {Zombies, Default, Barrels});
    for (const int rivals : {RivalBody, RivalWheels}) MeetsOnly(rivals, {Track, Default, CarBody, CarWheels});
}

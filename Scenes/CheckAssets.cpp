/*
 * Loads every JSON asset and builds the car, track and scenery data that races derive from them,
 * dropping the results.
 */
#include "Scenes/CheckAssets.h"

#include "Engine/Core/Assets.h"
#include "Scenes/Maps/Landscape.h"
#include "Scenes/Maps/TrackFile.h"
#include "Scenes/Templates/Cars/CarStats.h"
#include "Scenes/Templates/Pickups.h"
#include "Scenes/Templates/Zombies/ZombieLook.h"
#include "Scripts/Game/Campaign.h"

namespace {

void CheckCars() {
    for (int car = 0; car < CarCount; ++car) {
        CarStats::Load(car);
        // Maps count from 1 here, so the remainder is raised by one; each car is tried on one map,
        // not on all.
        RivalStats::Rival(car, car % Campaign::MapCount + 1);
    }
    // Bosses count from 0, unlike the maps above.
    for (int boss = 0; boss < Campaign::MapCount; ++boss) RivalStats::Boss(boss);
}

void CheckTracks() {
    for (int level = 0; level < Campaign::LevelCount; ++level) {
        const Track track = LayTrack(TrackFile(level), Campaign::MapOf(level));
        // A map's levels share one look.
        if (Campaign::StageOf(level) == 1) PlanScenery(track, level);
    }
}

}  // namespace

void CheckAssets() {
    Assets::CheckContents();
    for (const std::string& file : Assets::List("", ".json")) Data::Load(file);
    ZombieLook::All();
    Pickups::RandomEffects();
    CheckCars();
    CheckTracks();
}

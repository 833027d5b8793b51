/*
 * Assembles the race scene. RaceScene returns a recipe that names Build and the managers' start
 * order; Build first makes the frame of managers and canvas layers, then passes it to one builder
 * after another. The builders share nothing but that Race value: they add nodes to its layers and
 * write references into the managers they fetch from it.
 */
#include "Scenes/Race/Race.h"

#include "Localization/Localization.h"
#include "Scenes/Shell/Reports.h"
#include "Scenes/Shell/Shell.h"
#include "Scenes/Templates/Harm.h"
#include "Scripts/AdNetwork/AdsManager.h"
#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Effects/ExtraBonus.h"
#include "Scripts/Effects/RoadEffect.h"
#include "Scripts/Game/CameraMoving.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/LoadScene.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Sound.h"
#include "Scripts/Game/StageControl.h"
#include "Scripts/Game/Tutorial.h"
#include "Scripts/Menu/Championship/Championship.h"
#include "Scripts/Menu/Garage/ModDetails.h"
#include "Scripts/Menu/Profile/Achievements.h"
#include "Scripts/Menu/Profile/Tasks.h"

namespace {

Race MakeFrame(Ref<Node> scene) {
    const Managers managers(scene);
    Shell::Add(scene, managers, Shell::Where::Race);
    const auto saveLoadManager = managers.Get<SaveLoadManager>();
    // The save manager and the mod details point at each other, so both links are set here, before
    // any builder runs.
    saveLoadManager->modDetails = managers.Get<ModDetails>();
    saveLoadManager->modDetails->saveLoadManager = saveLoadManager;
    managers.Get<GameManager>()->saveLoadManager = saveLoadManager;

    const auto world = scene->AddChild("World");
    const auto screen = Kit::Screen(scene, "Canvas", 0);
    // The initialisers run in the order of the struct's fields, and each one adds its layer to the
    // screen, so that order also stacks the layers. Moving a field in Race would change what
    // covers what.
    return {.managers = managers,
            .world = world,
            .cars = managers.Get<CarManager>()->node,
            .rivals = world->AddChild("Rivals"),
            .hud = Shell::SafeLayer(screen, "Hud"),
            .controls = Shell::SafeLayer(screen, "Controls"),
            .banners = Kit::Group(screen, "Banners"),
            .lessons = Shell::SafeLayer(screen, "Lessons"),
            .windows = Kit::Group(screen, "Windows"),
            .popups = Kit::Group(screen, "Popups"),
            .covers = Kit::Group(screen, "Covers")};
}

void Build(Ref<Node> scene) {
    const Race race = MakeFrame(scene);
    BuildCamera(race);
    BuildSkies(race);
    BuildCars(race);
    BuildSounds(race);
    // The function itself is stored, not called, so that the game can build a meteor whenever it
    // needs one.
    race.managers.Get<GameManager>()->meteor = Harm::BuildMeteor;

    BuildHud(race);
    BuildControls(race);
    BuildNotices(race);
    BuildPickupHud(race);
    BuildLessons(race);

    BuildRescueWindow(race);
    BuildResultWindow(race);
    BuildEnding(race);
    // Reports go to the popups, above the rescue and result windows but below the covers, where
    // the pause window lives.
    Shell::AddReports(race.popups, race.managers);
    BuildPauseWindow(race);
}

}  // namespace

SceneRecipe RaceScene() {
    // The sequence of types is meaningful: a manager that relies on another one having started
    // belongs after it.
    return {"Race", Build,
            StartOrder<StageControl, Localization, SaveLoadManager, Resources, Settings, Sound, LoadScene, NetAdapter,
                       AdsManager, Championship, Achievements, Tasks, ModDetails, RoadEffect, ExtraBonus, GameManager,
                       CameraMoving, CarManager, RaceManager, Tutorial, CarController>()};
}

/*
 * Builds the lobby scene in two stages. BuildFrame makes the managers, the shell, the stacked
 * layers and the bars, and returns them as one Lobby; the window builders then take that Lobby by
 * const reference, put their nodes into its layers and write the nodes into the managers' fields.
 * The managers are therefore what ties the parts together, and a builder may count on everything
 * that BuildFrame has set. LobbyScene hands out the recipe: the scene's name, Build, and the
 * managers' order of starting.
 */
#include "Scenes/Lobby/Lobby.h"

#include "Localization/Localization.h"
#include "Scenes/Lobby/Championship/ChampionshipWindow.h"
#include "Scenes/Lobby/Frame.h"
#include "Scenes/Lobby/Garage/Garage.h"
#include "Scenes/Lobby/Profile/Profile.h"
#include "Scenes/Lobby/Rewards/Rewards.h"
#include "Scenes/Shell/Shell.h"
#include "Scripts/AdNetwork/AdsManager.h"
#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/LoadScene.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Tutorial.h"
#include "Scripts/Menu/Championship/Championship.h"
#include "Scripts/Menu/Garage/CarColors.h"
#include "Scripts/Menu/Garage/CarComponent.h"
#include "Scripts/Menu/Garage/ModDetails.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Garage/StartBooster.h"
#include "Scripts/Menu/Garage/Upgrade.h"
#include "Scripts/Menu/Map.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Menu/Profile/Achievements.h"
#include "Scripts/Menu/Profile/SubMenu.h"
#include "Scripts/Menu/Profile/Tasks.h"
#include "Scripts/Menu/Rewards/LootBox.h"
#include "Scripts/Menu/Rewards/LootInfo.h"
#include "Scripts/Menu/Rewards/Shop.h"
#include "Scripts/Menu/Rewards/ShopScrolling.h"
#include "Scripts/Menu/Rewards/TimerManager.h"
#include "Scripts/System/Cheat.h"

using namespace Kit;

namespace {

/// Takes the side buttons away and blocks everything below the windows.
Ref<Animation> SideButtonLock(Ref<Node> screen, Ref<Node> sideButtons) {
    const auto cover = Cover(screen, "LobbyLock");
    cover->SetEnabled(false);
    const auto animation = Animate(cover->node);
    // The cover switches at time 0 in both clips, so taps are blocked before the buttons have
    // faded out, and are let through again while they are still fading in over 0.25 seconds.
    animation->Define(Clips::Lock).Enabled(cover, 0, true).Opacity(sideButtons, {{0, 1}, {0.15f, 0}});
    animation->Define(Clips::UnLock).Enabled(cover, 0, false).Opacity(sideButtons, {{0, 0}, {0.25f, 1}});
    return animation;
}

Lobby BuildFrame(Ref<Node> scene) {
    Lobby lobby{scene, Managers(scene)};
    Shell::Add(scene, lobby.managers, Shell::Where::Lobby);
    const auto menu = lobby.managers.Get<Menu>();
    menu->saveLoadManager = lobby.managers.Get<SaveLoadManager>();
    menu->audioSource = menu->node->Add<AudioSource>();
    menu->click = {"Sound/back", "Sound/race-start"};

    const auto screen = Screen(scene, "Lobby", 0);
    lobby.backdrop = Shell::SafeLayer(screen, "Backdrop");
    lobby.garage = Shell::SafeLayer(screen, "Garage");
    lobby.sideButtons = Shell::SafeLayer(screen, "SideButtons");
    lobby.bars = Shell::SafeLayer(screen, "Bars");
    // The place of this call matters: the cover joins the screen after Bars and before Windows, so
    // it lies over the bars and under the windows. BuildTasksTab later copies lockGarWin from the
    // menu, so it has to be set before the builders run.
    menu->lockGarWin = SideButtonLock(screen, lobby.sideButtons);
    lobby.windows = Shell::SafeLayer(screen, "Windows");
    lobby.popups = Shell::SafeLayer(screen, "Popups");
    lobby.covers = Shell::SafeLayer(screen, "Covers");

    Art(lobby.backdrop, "Lobby/garage", At({}, {2560, 1440}));
    // The bottom slots and the score label are not set above. They must be in place once these two
    // calls are done, as BuildProfile puts its button into a slot and hands the score to
    // Achievements.
    AddTopBar(lobby);
    AddBottomRow(lobby);
    return lobby;
}

void Build(Ref<Node> scene) {
    const Lobby lobby = BuildFrame(scene);

    AddGarage(lobby);
    AddMapWindow(lobby);
    AddSettingsWindow(lobby);
    BuildProfile(lobby);
    BuildChampionship(lobby);
    BuildRewards(lobby);

    // These lie over everything else, so that they can always be answered.
    AddRatePrompt(lobby);
    AddExitWindows(lobby);
    AddRaceStart(lobby);
}

}  // namespace

SceneRecipe LobbyScene() {
    return {SceneName::Lobby, Build,
            StartOrder<Localization, SaveLoadManager, Resources, Settings, LoadScene, NetAdapter, AdsManager, Cheat,
                       StartBooster, Menu, Tutorial, CarColors, ModDetails, SnapScrolling, CarComponent, Upgrade,
                       Championship, Achievements, SubMenu, Shop, ShopScrolling, TimerManager, Tasks, LootInfo, LootBox,
                       Map>()};
}

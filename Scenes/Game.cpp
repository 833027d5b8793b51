/*
 * Gives each scene's recipe the slot of its build index; the table ends at the last map's index,
 * and maps count from 1, not 0.
 */
#include "Scenes/Game.h"

#include "Scenes/Lobby/Lobby.h"
#include "Scenes/Maps/MapScene.h"
#include "Scenes/Race/Race.h"
#include "Scenes/Start/Start.h"
#include "Scripts/Game/Campaign.h"

std::vector<SceneRecipe> GameScenes() {
    std::vector<SceneRecipe> scenes(SceneIndex::OfMap(Campaign::MapCount) + 1);
    scenes[SceneIndex::Start] = StartScene();

    scenes[SceneIndex::Lobby] = LobbyScene();

    scenes[SceneIndex::Race] = RaceScene();

    for (int map = 1; map <= Campaign::MapCount; ++map) scenes[SceneIndex::OfMap(map)] = MapScene(map);
    return scenes;
}

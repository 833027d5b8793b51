/*
 * Starts the game with a callback that checks the assets, then sets up the championship, then
 * builds the scenes.
 */
#include <optional>

#include "App/LocalChampionship.h"
#include "Platform/RunOnDesktop.h"
#include "Scenes/CheckAssets.h"
#include "Scenes/Game.h"

int main() {
    // Declared outside the callback so that it lasts until `main` ends.
    std::optional<LocalChampionship> championship;
    return RunOnDesktop(GameTitle, [&](const std::string& profileFolder) {
        CheckAssets();
        championship.emplace(profileFolder);
        return GameScenes();
    });
}

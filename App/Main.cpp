#include "Platform/RunOnDesktop.h"
#include "Scenes/Game.h"

int main() {
    return RunOnDesktop(GameTitle, [](const std::string& /*profileFolder*/) { return GameScenes(); });
}

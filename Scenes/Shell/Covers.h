#pragma once

#include "Scenes/Widgets/Kit.h"

class LoadScene;

namespace Shell {

/// The key art with the logo and the loading bar, which it hands to `loadScene`.
Ref<Node> Splash(Ref<Node> parent, Ref<LoadScene> loadScene);
/// A steel roller door over the whole of its parent.
Ref<Node> Shutter(Ref<Node> parent);
/// How far up a shutter must go to be out of sight on any screen.
inline constexpr float ShutterTravel = 1500;

void AddLobbyCovers(Ref<Node> screen, Ref<LoadScene> loadScene);
void AddRaceCovers(Ref<Node> screen, Ref<LoadScene> loadScene);

}  // namespace Shell

#pragma once

#include "Engine/Scene/Node.h"

class Video;

namespace Shell {

/// The game's own trailer, with its countdown and close button, for `video` to show.
void AddTrailer(Ref<Node> screen, Ref<Video> video);

}  // namespace Shell

#pragma once

#include "Scenes/Widgets/Managers.h"

namespace Shell {

/// Adds what progress is reported to, in the lobby and in a race: Achievements and Tasks with their definitions and
/// their notices, which go into `popups`, and Championship.
void AddReports(Ref<Node> popups, const Managers& managers);

}  // namespace Shell

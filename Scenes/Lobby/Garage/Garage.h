#pragma once

#include "Scenes/Lobby/Lobby.h"

/// The middle of the lobby, its paint and parts buttons, and the windows that they all open.
void AddGarage(const Lobby& lobby);

#pragma once

#include "Tools/Playtest/Driver.h"

/// Writes to the open store a player who has had every lesson and the rate prompt, and has won the levels before
/// `level` (35: all of them).
void WriteSeasonedPlayer(int level);
/// Launches a profile that has accepted the privacy notice, and waits until the lobby stands still.
void LaunchIntoLobby(Driver& driver);

#pragma once

#include "Engine/Storage/Store.h"
#include "Tools/Playtest/Driver.h"

/// The entries of a player who has had every lesson and the rate prompt, and has won the levels before `level`
/// (35: all of them).
std::map<std::string, Store::Value> SeasonedPlayer(int level);
/// Writes them to the open store.
void WriteSeasonedPlayer(int level);
/// Launches a profile that has accepted the privacy notice, and waits until the lobby stands still.
void LaunchIntoLobby(Driver& driver);

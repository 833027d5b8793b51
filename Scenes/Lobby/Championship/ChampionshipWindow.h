#pragma once

#include "Scenes/Lobby/Lobby.h"

class Championship;

/// The championship's button and window.
void BuildChampionship(const Lobby& lobby);

/// Fills `pane` with the table and its loading look.
void BuildStandings(Ref<Node> pane, Ref<Championship> championship);

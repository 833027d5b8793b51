#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Tools/Playtest/Driver.h"

/// Plays from an empty profile to the credits with the good pilot, spending in the lobby what it earns and watching
/// no video. Reports `finished`, `races` and `attempts`.
nlohmann::ordered_json RunCampaign(Driver& driver);

#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Tools/Playtest/Driver.h"

/// Does `steps` random things to the game, in episodes that each begin with a profile of their own, and reports
/// `steps`, `failures` and `scenes`. A failure prints the script that repeats it.
nlohmann::ordered_json RunMonkey(DriverOptions options, long steps);

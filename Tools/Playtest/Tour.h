#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Tools/Playtest/Driver.h"

/// Saves a picture of every screen and window in `folder`, and reports `screens`, `missingGlyphs` and `overflows`.
/// The texts at fault are logged. Without a folder it only checks the texts.
nlohmann::ordered_json RunTour(const DriverOptions& options, const std::string& folder);

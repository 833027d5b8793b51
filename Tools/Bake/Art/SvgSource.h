#pragma once

#include "Tools/Bake/Art/PackWriter.h"

/// Adds the sprite that `file` is, or all those of its sheet, under `name`.
void AddSvg(PackWriter& pack, const std::string& name, const std::string& file);

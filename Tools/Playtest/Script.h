#pragma once

#include <iosfwd>

#include "Tools/Playtest/Driver.h"

/// Carries out one command per line and answers each with one line of JSON. Returns whether all of them succeeded.
bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers);

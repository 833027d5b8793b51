#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// Plain lines on standard error.
namespace Log {

/// Control characters, of both sets, are shown as spaces, so no text can forge a line of its own or steer a terminal.
void Line(std::string_view text);
/// A line about a fault in the game itself. Tests and the playtest driver fail on any of them.
void Fault(std::string_view text);
/// Faults since the process began.
int FaultCount();
/// Hands every line to `listener` instead; an empty one restores standard error.
void Redirect(std::function<void(std::string_view)> listener);

}  // namespace Log

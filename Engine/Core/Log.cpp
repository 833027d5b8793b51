/*
 * Rebuilds each text without control characters, then hands it to the listener if one is set, or
 * else to standard error.
 */
#include "Engine/Core/Log.h"

#include <string>

#include "Engine/Core/Characters.h"

namespace {

std::function<void(std::string_view)> redirect;
int faultCount = 0;

}  // namespace

void Log::Line(std::string_view text) {
    std::string line;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view character = rest;
        const bool isControl = Characters::IsControl(Characters::Take(rest));
        // `Take` has shortened `rest` from the front, so the difference in size is this
        // character's length in bytes.
        line += isControl ? " " : character.substr(0, character.size() - rest.size());
    }
    if (redirect) return redirect(line);
    std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::Fault(std::string_view text) {
    // Counted first, so a listener already sees the new total.
    ++faultCount;
    Line(fmt::format("Fault: {}", text));
}

int Log::FaultCount() { return faultCount; }

void Log::Redirect(std::function<void(std::string_view)> listener) { redirect = std::move(listener); }

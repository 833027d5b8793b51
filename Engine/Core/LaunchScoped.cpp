/*
 * Collects reset callbacks and runs them in order of registration.
 */
#include "Engine/Core/LaunchScoped.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& Resets() {
    // Built on first use, so static initialisers in any file may register.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void AtEveryLaunch(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetLaunchScoped() {
    for (const auto& reset : Resets()) reset();
}

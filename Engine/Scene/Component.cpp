/*
 * Calls `OnResume` or `OnSuspend` only when the running state really changes, after turning the
 * flag.
 */
#include "Engine/Scene/Component.h"

void Component::SetEnabled(bool value) {
    enabled = value;
    UpdateRunning();
}

void Component::UpdateRunning() {
    if (running == (enabled && node->IsLive())) return;
    running = !running;
    running ? OnResume() : OnSuspend();
}

#pragma once

#include "Engine/Scene/Behaviour.h"

/// Calls the running behaviours in the scene's start order. Hidden ones are not in its lists and cost nothing.
class Dispatcher {
public:
    static void Enlist(Behaviour& behaviour);

    /// Each of these first starts whatever has woken since the last one.
    static void Start();
    static void Step();
    static void Frame();
    static void LateFrame();

    static void Focus(bool hasFocus);

private:
    static void Dispatch(Behaviour::Phase phase, void (Behaviour::*callback)());
};

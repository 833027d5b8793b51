#pragma once

#include "Engine/Scene/Behaviour.h"

/// Keeps its node's box on the part of the screen that no notch or bar covers, however the device is turned.
class SafeArea : public Behaviour {
public:
    void OnStart() override { Fit(); }
    void OnFrame() override { Fit(); }

private:
    void Fit();
};

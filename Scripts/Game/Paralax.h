#pragma once

#include "Engine/Scene/Behaviour.h"

/// A background layer that follows a share of the camera's movement and repeats along the track.
class Paralax : public Behaviour {
public:
    /// 1 is fixed to the camera, 0 to the world.
    float parallaxEffectx = 0, parallaxEffecty = 0;
    /// The width after which the layer repeats. The camera strays up to that far from the layer's node, either way.
    float length = 0;

    void OnStart() override;
    void OnLateFrame() override;

private:
    float startposx = 0, startposy = 0;
};

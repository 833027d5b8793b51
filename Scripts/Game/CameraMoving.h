#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Behaviour.h"

/// Trails the player's car, and widens the view with its speed and in the air.
class CameraMoving : public Manager<CameraMoving> {
public:
    /// On a node below this one, which `camEffects` shakes.
    Ref<Camera> mainCam;
    Ref<Animation> camEffects;
    Ref<Node> target;
    /// The share of the remaining way covered per second.
    float smoothing = 1;
    /// The offset from the target.
    float camstartx = 0, camstarty = 0;
    /// Settles on the last destination and stays there.
    bool stopCam = false;
    /// A launcher on the track is firing.
    bool isRocket = false;

    void OnFrame() override;

private:
    float WantedSize() const;

    Vec2 savedDestPoint{0};
};

/*
 * Shifts a layer with the camera and moves its origin on by one length when the camera gets too
 * far from it.
 */
#include "Scripts/Game/Paralax.h"

#include "Scripts/Game/CameraMoving.h"

void Paralax::OnStart() {
    startposx = Position().x;
    startposy = Position().y;
}

void Paralax::OnLateFrame() {
    const CameraMoving& cam = *CameraMoving::instance;
    const Vec2 camera = cam.Position();
    node->SetPosition({(camera.x - cam.camstartx) * parallaxEffectx + startposx,
                       (camera.y - cam.camstarty) * parallaxEffecty + startposy});

    // At factor 0.75, length 40 and origin 0, camera x 164 gives 41, so the origin becomes 40.
    const float passed = camera.x * (1 - parallaxEffectx);
    if (passed > startposx + length) {
        startposx += length;
    } else if (passed < startposx - length) {
        startposx -= length;
    }
}

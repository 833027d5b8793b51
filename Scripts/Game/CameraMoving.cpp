/*
 * Each frame the camera node eases towards the target's offset position, and the view size eases
 * towards a value chosen from the car's state.
 */
#include "Scripts/Game/CameraMoving.h"

#include "Scripts/Car/CarController.h"

namespace {

constexpr float RestSize = 5.5f, WideSize = 8.5f;
constexpr float SizePerSpeed = 0.07f, MostSpeedSize = 2;
constexpr float ZoomRate = 2;

}  // namespace

void CameraMoving::OnFrame() {
    if (target) {
        if (!stopCam) savedDestPoint = target->Position() + Vec2(camstartx, camstarty);
        node->SetPosition(EaseTowards(Position(), savedDestPoint, Clock::FrameTime() * smoothing));
    }
    mainCam->size = EaseTowards(mainCam->size, WantedSize(), ZoomRate * Clock::FrameTime());
}

float CameraMoving::WantedSize() const {
    if (isRocket || !CarController::isGrounded) return WideSize;
    const float speed = CarController::instance ? CarController::instance->rb->Velocity().x : 0;
    // At a speed of 20 this gives 5.5 + 1.4 = 6.9; standing still or rolling back gives 5.5.
    return RestSize + std::clamp(speed * SizePerSpeed, 0.f, MostSpeedSize);
}

#include "Engine/Ui/Canvas.h"
#include "Scenes/Race/Race.h"
#include "Scripts/Game/CameraMoving.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Tags.h"

namespace {

constexpr float Smoothing = 11;
/// The view's half height at cruising speed, and how far the camera then trails its destination.
constexpr float CruiseSize = 6.8f, CruiseLag = 1.5f;
/// Of the car's origin above the road, and of the camera above that.
constexpr float CarHeight = 1, Lift = 0.6f;

/// Jolts that die away.
Curve<Vec2> Shake() {
    constexpr int Jolts = 9;
    Curve<Vec2> curve{{0, Vec2(0)}};
    for (int jolt = 1; jolt <= Jolts; ++jolt) {
        const float strength = 0.34f * float(Jolts - jolt) / Jolts;
        curve.push_back({0.045f * float(jolt), Direction(float(jolt) * 157) * strength});
    }
    return curve;
}

}  // namespace

void BuildCamera(const Race& race) {
    const auto camera = race.managers.Get<CameraMoving>();
    race.managers.Get<GameManager>()->cameraMoving = camera;

    // At speed the car sits a third of the way across, whatever the screen's shape.
    const float halfWidth = CruiseSize * Canvas::Size().x / Canvas::Size().y;
    camera->camstartx = halfWidth / 3 + CruiseLag;
    camera->camstarty = Lift;
    camera->smoothing = Smoothing;
    camera->node->SetPosition({camera->camstartx, CarHeight + Lift});

    const auto lens = camera->node->AddChild("Lens");
    lens->tag = Tag::SceneCamera;
    camera->mainCam = lens->Add<Camera>();
    camera->camEffects = lens->Add<Animation>();
    camera->camEffects->Define(Clips::CamExplosion).Position(lens, Shake());
}

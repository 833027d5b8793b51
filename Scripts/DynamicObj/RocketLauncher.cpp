/*
 * Runs a salvo as a coroutine: the car trips the trigger, the launcher wakes, and the tubes fire
 * one after another. `isStart` is set by the first touch and not cleared here, so later touches
 * start nothing. The camera's `isRocket` is on from the first launch until the wait after the last
 * one is over.
 */
#include "Scripts/DynamicObj/RocketLauncher.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Graphics/Particles.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/DynamicObj/BezierMove.h"
#include "Scripts/Game/CameraMoving.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Tags.h"

void RocketLauncher::OnCreate() { audio->volume = Settings::EffectsVolume(); }

void RocketLauncher::OnTriggerBegin(const Collider& other) {
    if (other.HasTag(Tag::Car) && !std::exchange(isStart, true)) Run(StartRockets());
}

Sequence RocketLauncher::StartRockets() {
    constexpr size_t LastTube = 3;
    constexpr float Aftermath = 1.5f;
    Get<Animation>()->Play();
    Settings::PlayOnce(audio, startRL);
    if (dust) dust->Play();
    co_await Seconds(WakeTime);

    CameraMoving::instance->isRocket = true;
    // With a `time` of 0.4, tubes 0 to 2 fire 0.6, 1.0 and 1.4 seconds after the trigger, and tube
    // 3 at 1.8 if `isFour` is set. The camera is released at 3.3.
    for (size_t tube = 0; tube <= LastTube; ++tube) {
        if (tube < LastTube || isFour) Launch(tube);
        Settings::PlayOnce(audio, clip);
        co_await Seconds(tube < LastTube ? time : Aftermath);
    }
    CameraMoving::instance->isRocket = false;
}

void RocketLauncher::Launch(size_t tube) {
    // The index is not checked, so both lists need a fourth entry when `isFour` is set.
    const Ref<BezierMove> rocket = bezierMove[tube];
    // A zombie may have walked into it.
    if (!rocket) return;
    rocket->SetEnabled(true);
    rocket->rocketStart = true;
    flame[tube]->Play();
}

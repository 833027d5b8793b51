#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Behaviour.h"

class AudioSource;
class BezierMove;
class Particles;

/// Stands by the road, and fires one salvo when the player's car enters its trigger.
class RocketLauncher : public Behaviour {
public:
    /// Seconds from the trigger to the first launch.
    static constexpr float WakeTime = 0.6f;

    /// The rockets in firing order, and the flame of each one's tube.
    std::vector<Ref<BezierMove>> bezierMove;
    std::vector<Ref<Particles>> flame;
    /// May be empty.
    Ref<Particles> dust;
    Ref<AudioSource> audio;
    /// A launch, and the waking up.
    AudioClip clip, startRL;
    /// Seconds between launches.
    float time = 0;
    bool isFour = false, isStart = false;

    void OnCreate() override;
    void OnTriggerBegin(const Collider& other) override;

private:
    Sequence StartRockets();
    void Launch(size_t tube);
};

#pragma once

#include "Engine/Scene/Behaviour.h"

class AudioSource;

/// The sound of a car's saw, which revs up at each zombie. The cutting is the zombie's own business.
class Saw : public Behaviour {
public:
    /// Added to every pitch.
    float step = 0;

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerBegin(const Collider& other) override;

private:
    void Approach(float pitch, float volume);

    Ref<AudioSource> sound;
    /// Revving up; winding down.
    bool startSaw = false, stopSaw = false;
};

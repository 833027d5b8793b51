/*
 * Drives a saw's pitch and volume through a fade-in before the race, a rev when a zombie enters
 * the trigger, and a wind-down. OnTriggerBegin raises startSaw, and OnFrame swaps it for stopSaw
 * once the pitch is high enough, then drops that too. A new zombie restarts the rev at once.
 */
#include "Scripts/Car/Saw.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Tags.h"

namespace {

constexpr float FirstVolume = 0.001f, GridVolume = 0.15f, RevVolume = 1, CalmVolume = 0.1f;
constexpr float IdlePitch = 1, RevPitch = 2, TurningPitch = 1.5f, CalmPitch = 0.8f;
constexpr float RevRate = 2;

}  // namespace

void Saw::OnCreate() {
    sound = Get<AudioSource>();
    sound->pitch = step + IdlePitch;
    sound->volume = Settings::noSound ? 0 : FirstVolume;
}

void Saw::OnFrame() {
    // Nothing here raises the volume from zero again, so an audible saw has to start above it, at
    // 0.001.
    if (sound->volume == 0) return;
    if (!CarController::instance->isStartRace) {
        sound->volume = EaseTowards(sound->volume, GridVolume, Clock::FrameTime());
        return;
    }
    if (startSaw) Approach(RevPitch, RevVolume);
    if (stopSaw) Approach(CalmPitch, CalmVolume);
    // The rev aims at step + 2 but turns at step + 1.5; the wind-down aims at step + 0.8 but ends
    // below step + 1.
    if (sound->pitch > step + TurningPitch) {
        startSaw = false;
        stopSaw = true;
    }
    if (sound->pitch < step + IdlePitch) stopSaw = false;
}

void Saw::Approach(float pitch, float volume) {
    const float share = RevRate * Clock::FrameTime();
    sound->pitch = EaseTowards(sound->pitch, step + pitch, share);
    sound->volume = EaseTowards(sound->volume, volume, share);
}

void Saw::OnTriggerBegin(const Collider& other) {
    if (!other.HasTag(Tag::Monster)) return;
    startSaw = true;
    stopSaw = false;
}

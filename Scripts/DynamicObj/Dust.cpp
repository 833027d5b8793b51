/*
 * Plays the emitters on every call, but leaves a sound that is still running alone, so quick
 * repeats do not restart it.
 */
#include "Scripts/DynamicObj/Dust.h"

#include "Engine/Audio/AudioSource.h"
#include "Scripts/Game/Settings.h"

void RaiseDust(Ref<Particles> dust) {
    if (!dust) return;
    for (const auto& emitter : dust->node->Collect<Particles>()) emitter->Play();
    if (const auto sound = dust->Get<AudioSource>(); sound && !sound->IsPlaying()) Settings::Play(sound);
}

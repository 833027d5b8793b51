/*
 * Builds the dust of things that crack and fall, in the colour and with the sprites of one map.
 * The shorter AddDust adds the map's own chip and passes on to the longer one. That one puts the
 * cloud, the chips and the sound on a single node and returns the cloud, through whose node the
 * other two can be reached.
 */
#include "Scenes/Maps/Rock.h"

#include "Engine/Audio/AudioSource.h"
#include "Scenes/Templates/Effects.h"

Rock::Rock(int map) : look(map) {}

Ref<Particles> Rock::AddDust(Ref<Node> parent, Vec2 at, float width, AudioClip sound) const {
    return AddDust(parent, at, width, sound, Art("chip"));
}

Ref<Particles> Rock::AddDust(Ref<Node> parent, Vec2 at, float width, AudioClip sound, Sprite chip) const {
    // The width is cut to a whole number, here and for the chips: 0.8 gives bursts of 2 puffs and
    // 3 chips, 5 gives 7 and 8.
    const ParticleStyle cloud{.sprites = {"Effects/puff"},
                              .burst = 2 + int(width),
                              .rate = 4,
                              .duration = 0.4f,
                              .life = {0.4f, 0.8f},
                              .speed = {1, 4},
                              .size = {0.45f, 0.9f},
                              .angle = {-40, 40},
                              .area = {width, 0.4f},
                              .drag = 3,
                              .growth = 1.9f,
                              .first = DustColour(),
                              .last = DustColour().WithAlpha(0)};
    const ParticleStyle chips{.sprites = {chip},
                              .burst = 3 + int(width),
                              .life = {0.6f, 1},
                              .speed = {2, 8},
                              .size = {0.18f, 0.45f},
                              .spin = {-500, 500},
                              .direction = 70,
                              .cone = 70,
                              .area = {width, 0.4f},
                              .gravity = {0, -20},
                              .last = White.WithAlpha(0.6f)};
    const Ref<Particles> dust = Effects::Emitter(parent, cloud, at);
    Effects::Emitter(dust->node, chips);
    dust->node->Add<AudioSource>(sound, 0.45f);
    return dust;
}

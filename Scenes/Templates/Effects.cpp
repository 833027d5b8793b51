/*
 * Supplies the settings for the race's particle effects and places emitters that use them. Each
 * style function returns a fresh ParticleStyle by value, so a caller can change its copy, but has
 * to do so before handing it to Emitter. Explosion combines several styles into one timed blast:
 * when its template runs, it fills a node with layers scaled to the radius and schedules that
 * node's removal.
 */
#include "Scenes/Templates/Effects.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Scene.h"

namespace Effects {

ParticleStyle Dust() {
    return {.sprites = {"Effects/puff"},
            .rate = 25,
            .life = {0.45f, 0.8f},
            .speed = {8, 12},
            .size = {0.7f, 1.15f},
            .angle = {-40, 40},
            .spin = {-90, 90},
            .direction = 10,
            .cone = 8,
            .drag = 1.5f,
            .growth = 2};
}

// The fade ends in the tint itself at zero opacity, so the smoke thins out without shifting
// towards another colour on the way.
ParticleStyle Smoke(Colour tint) {
    return {.sprites = {"Effects/smoke", "Effects/puff"},
            .rate = 70,
            .life = {0.6f, 1.1f},
            .speed = {2, 4},
            .size = {0.45f, 0.8f},
            .angle = {0, 360},
            .spin = {-70, 70},
            .cone = 18,
            .growth = 2.8f,
            .first = tint,
            .last = tint.WithAlpha(0)};
}

ParticleStyle Flames() {
    return {.sprites = {"Effects/flame"},
            .rate = 65,
            .life = {0.35f, 0.6f},
            .speed = {0.05f, 0.2f},
            .size = {0.8f, 1.4f},
            // They rise by their own lift and point the way they go, so they stand upright on an overturned car too.
            .angle = {-100, -80},
            .area = {2.2f, 0.4f},
            .gravity = {0, 12},
            .growth = 0.25f,
            .last = {1, 0.5f, 0.3f, 0.6f},
            .pointsAlongPath = true};
}

ParticleStyle Sparks(int count) {
    return {.sprites = {"Effects/spark"},
            .burst = count,
            .life = {0.25f, 0.6f},
            .speed = {7, 17},
            .size = {0.35f, 0.7f},
            .gravity = {0, -18},
            .drag = 1.5f,
            .growth = 0.4f,
            .last = {1, 0.45f, 0.1f, 0.4f},
            .pointsAlongPath = true};
}

ParticleStyle Sparkles(Colour tint, int count) {
    return {.sprites = {"Effects/sparkle"},
            .burst = count,
            .life = {0.4f, 0.8f},
            .speed = {3, 8},
            .size = {0.4f, 0.85f},
            .spin = {-200, 200},
            .drag = 3,
            .growth = 0.1f,
            .first = EaseTowards(tint, White, 0.4f),
            .last = tint};
}

// `size` is the final size, so the start is divided by the growth: 4 starts at 1 and ends at 4.
// Both ends of the life and size ranges are equal, which leaves nothing to chance.
ParticleStyle Ring(Colour tint, float size) {
    constexpr float Growth = 4;
    return {.sprites = {"Effects/shockwave"},
            .burst = 1,
            .life = {0.35f, 0.35f},
            .size = {size / Growth, size / Growth},
            .growth = Growth,
            .first = tint,
            .last = tint.WithAlpha(0)};
}

// Growth multiplies the starting size, so a size of 2 starts between 1.2 and 1.4 and ends between
// 1.92 and 2.24.
ParticleStyle Impact(float size) {
    return {.sprites = {"Effects/burst"},
            .burst = 1,
            .life = {0.18f, 0.18f},
            .size = {size * 0.6f, size * 0.7f},
            .angle = {0, 360},
            .growth = 1.6f,
            .last = White.WithAlpha(0.6f)};
}

// A child for each emitter lets one parent carry several, each at its own offset.
Ref<Particles> Emitter(Ref<Node> parent, ParticleStyle style, Vec2 at, int order) {
    return parent->AddChild("Particles", at)->Add<Particles>(std::move(style), order);
}

namespace {

/// From back to front, for a blast of radius 1.
std::vector<ParticleStyle> BlastLayers() {
    const ParticleStyle smoke{.sprites = {"Effects/puff", "Effects/smoke"},
                              .burst = 10,
                              .life = {0.7f, 1.3f},
                              .speed = {1.5f, 3.5f},
                              .size = {0.6f, 1},
                              .angle = {0, 360},
                              .spin = {-60, 60},
                              .gravity = {0, 2.5f},
                              .drag = 3,
                              .growth = 1.7f,
                              .first = Colour::Hex(0x3b3645),
                              .last = Colour::Hex(0x6b6470, 0)};
    const ParticleStyle glow{.sprites = {"Effects/glow"},
                             .burst = 1,
                             .life = {0.4f, 0.4f},
                             .size = {5, 5},
                             .first = Colour::Hex(0xffb347),
                             .last = Colour::Hex(0xff5a1e, 0),
                             .glows = true};
    const ParticleStyle fire{.sprites = {"Effects/fireball"},
                             .burst = 7,
                             .life = {0.3f, 0.55f},
                             .speed = {2, 5},
                             .size = {0.9f, 1.4f},
                             .angle = {0, 360},
                             .spin = {-120, 120},
                             .drag = 6,
                             .growth = 0.3f,
                             .last = {1, 0.6f, 0.4f, 0.8f}};
    ParticleStyle sparks = Sparks(18);
    sparks.size = {0.2f, 0.4f};
    sparks.speed = {4, 9};
    sparks.gravity = {0, -9};
    return {smoke, glow, Ring(Colour::Hex(0xffe9b8), 4), fire, sparks, Impact(2)};
}

}  // namespace

Template Explosion(float radius) {
    return [radius](Ref<Node> blast) {
        constexpr float Lifetime = 3, BigBang = 2.5f;
        const Ref<Node> layers = blast->AddChild("Blast");
        // The scale goes on a child, so the root that the spawner holds keeps its own.
        layers->SetLocalScale(radius);
        // BlastLayers returns a new vector, so setting the flag touches no shared style. The six
        // emitters get the same sorting order, which leaves their stacking to the order in which
        // they are added.
        for (ParticleStyle& style : BlastLayers()) {
            style.playsOnShow = true;
            Emitter(layers, style, {}, DrawOrder::Effects + 2);
        }
        // The test is strict: a radius of exactly 2.5, like the meteor's 2.4, still gets the
        // ordinary bang.
        blast->Add<AudioSource>(radius > BigBang ? "Sound/explosion-big" : "Sound/explosion");
        // The longest-lived particle, a puff of smoke, lasts 1.3 seconds, so 3 seconds outlast the
        // picture and leave time for the sound.
        Scene::Destroy(blast, Lifetime);
    };
}

}  // namespace Effects

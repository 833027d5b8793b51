#pragma once

#include "Engine/Graphics/Particles.h"
#include "Scenes/Templates/DrawOrder.h"

/// The particle styles that the race shares. Sizes are world units; change a copy's fields to vary one.
namespace Effects {

// These run from `Play` to `Stop`.
ParticleStyle Dust();
ParticleStyle Smoke(Colour tint);
ParticleStyle Flames();

// These burst at each `Play`.
ParticleStyle Sparks(int count);
ParticleStyle Sparkles(Colour tint, int count);
/// A ring that grows to `size`.
ParticleStyle Ring(Colour tint, float size);
/// The comic-book star of a blow.
ParticleStyle Impact(float size);

/// An emitter on a new child of `parent`.
Ref<Particles> Emitter(Ref<Node> parent, ParticleStyle style, Vec2 at = {}, int order = DrawOrder::Effects);

/// A blast of about that radius, which shows at once and clears itself away. Its root has an `AudioSource` with the
/// bang, for whoever spawns it to play.
Template Explosion(float radius = 2);

}  // namespace Effects

#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphics/Particles.h"
#include "Engine/Physics/Collider.h"

/// The parts of a hazard that do its harm. Each goes on a node that has no other trigger or animation.
namespace Harm {

/// Takes that share of the player's health once, with sparks and a sound.
Ref<Collider> AddZone(Ref<Node> node, Shape shape, float share, AudioClip sound);
/// Molten iron or lava.
Ref<Collider> AddMelt(Ref<Node> node, Shape shape);
/// Like a barrel's blast, it smashes crates, sets off barrels and throws zombies. It starts switched off.
Ref<Collider> AddSmasher(Ref<Node> node, Shape shape);

/// Glowing drops that a melt throws up from a stretch of that width.
ParticleStyle Spatter(float width);

/// Falls from the sky when `GameManager::GetMeteor` asks.
void BuildMeteor(Ref<Node> node);

}  // namespace Harm

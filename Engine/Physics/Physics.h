#pragma once

#include "Engine/Physics/Collider.h"

/// The physics world of the loaded scenes. Gravity is (0, -9.81).
namespace Physics {

/// Every pair of layers meets until told otherwise. This holds for triggers too, and reaches pairs that already touch.
void IgnoreLayers(int first, int second, bool isIgnored);
void IgnoreCollision(const Collider& first, const Collider& second);
/// Whether a collider on one of the layers (bit n is layer n) touches the circle.
bool OverlapsCircle(Vec2 centre, float radius, uint32_t layerMask);

// The runtime's side.

/// Starts a fresh world, in which every pair of layers meets, for the scene that is about to be built.
void Reset();
/// Before a frame's first step: nodes go back from their blended places to where their bodies are.
void BeginSteps();
/// One step, then the contact callbacks.
void Step();
/// After a frame's steps: nodes take the places between the last two steps, which frames and pictures see.
void Blend(float share);
/// Tells of the touches that hiding has ended. Due before a node dies, while its colliders can still be looked at.
void ReportEnds();

}  // namespace Physics

#pragma once

#include "Engine/Physics/Collider.h"
#include "Scenes/Maps/Surface.h"

/// A break in the ground, between two lips.
struct Pit {
    Vec2 left, right;
    float floor = 0;

    Span Extent() const { return {left.x, right.x}; }
};

/// Something to be built on a node of its own.
struct Placement {
    Vec2 position;
    float angle = 0;
    Template build;
};

/// A track as its sections have laid it out. It holds no nodes yet.
struct Track {
    int map = 1;
    std::shared_ptr<PhysicsMaterial> road;
    /// One line from end to end, down and up through the pits, so that no wheel ever meets a seam.
    Surface ground;
    /// Overpasses and bridges.
    std::vector<Surface> decks;
    std::vector<Pit> pits;
    /// Shown near the player's car only, and there for the whole race.
    std::vector<Placement> streamed, permanent;
    /// Where no scenery stands.
    std::vector<Span> clearings;
    float finishX = 0;

    /// The topmost surface there.
    const Surface& SurfaceAt(float x) const;
    /// Where a car that fell into the pit goes on: above the first level ground past it.
    Vec2 RespawnPoint(const Pit& pit) const;
};

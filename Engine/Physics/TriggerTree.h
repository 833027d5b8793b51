#pragma once

#include <box2d/box2d.h>

#include <array>
#include <utility>

/// One convex piece of a trigger: a fixture's shape, or one edge of a chain.
struct TriggerPiece {
    /// Its box is where the piece was last put.
    b2FixtureProxy proxy;
    int layer = 0;
    int layerProxy = -1;
};

/// The triggers' pieces, all in one tree, whose order the overlap searches follow, and again in a tree for each layer,
/// so that a search can tell first whether any that it may meet are near. A piece's box in its layer's tree always
/// holds its box in the whole one.
class TriggerTree {
public:
    const b2DynamicTree& All() const { return all; }
    /// At the box that the piece holds.
    void Add(TriggerPiece& piece, int layer);
    void Move(TriggerPiece& piece, const b2AABB& bounds);
    void SetLayer(TriggerPiece& piece, int layer);
    void Remove(const TriggerPiece& piece);
    /// Whether a piece on one of the layers may reach into the bounds.
    bool IsAnyNear(const b2AABB& bounds, uint32_t layers) const;

private:
    void File(TriggerPiece& piece, int layer);

    b2DynamicTree all;
    std::array<b2DynamicTree, 32> byLayer;
    std::array<int, 32> counts{};
};

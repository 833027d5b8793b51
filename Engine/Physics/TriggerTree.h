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

/// The triggers' pieces, all in one tree, and again in a tree for each layer, where a search need not pass by those
/// that it cannot meet. A piece's box in its layer's tree always holds its box in the whole one.
class TriggerTree {
public:
    const b2DynamicTree& All() const { return all; }
    /// At the box that the piece holds.
    void Add(TriggerPiece& piece, int layer);
    void Move(TriggerPiece& piece, const b2AABB& bounds);
    void SetLayer(TriggerPiece& piece, int layer);
    void Remove(const TriggerPiece& piece);
    /// Each piece on one of the layers that a walk through the whole tree would come to, in no set order.
    template <class Visit>
    void ForEachNear(const b2AABB& bounds, uint32_t layers, Visit visit) const {
        struct Query {
            const TriggerTree& trees;
            const b2DynamicTree& tree;
            const b2AABB& bounds;
            Visit& visit;

            bool QueryCallback(int proxy) {
                const auto& piece = *static_cast<const b2FixtureProxy*>(tree.GetUserData(proxy));
                if (b2TestOverlap(trees.all.GetFatAABB(piece.proxyId), bounds)) visit(piece);
                return true;
            }
        };
        for (int layer = 0; layer < int(byLayer.size()); ++layer) {
            if (!(layers >> layer & 1) || counts[layer] == 0) continue;
            Query query{*this, byLayer[layer], bounds, visit};
            byLayer[layer].Query(&query, bounds);
        }
    }

private:
    void File(TriggerPiece& piece, int layer);

    b2DynamicTree all;
    std::array<b2DynamicTree, 32> byLayer;
    std::array<int, 32> counts{};
};

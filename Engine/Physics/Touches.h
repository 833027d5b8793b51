#pragma once

#include <box2d/box2d.h>

#include <array>
#include <deque>
#include <map>

#include "Engine/Physics/Collider.h"

/// Names a pair of colliders, whichever comes first, and orders pairs by age.
using PairKey = std::pair<uint64_t, uint64_t>;
inline PairKey KeyOf(const Collider& first, const Collider& second) {
    return {std::min(first.Serial(), second.Serial()), std::max(first.Serial(), second.Serial())};
}

/// Knows which colliders touch, and turns many fixture contacts into one begin and one end for each pair.
class Touches : public b2ContactListener {
public:
    /// These are now all the overlaps of `collider` in which either side is a trigger.
    void SetOverlaps(Collider& collider, const std::vector<Collider*>& overlapped);
    /// The collider leaves the world.
    void EndAll(Collider& collider);

    /// Calls the behaviours. Ends come first, so that stepping from one surface onto the next leaves a flag set.
    void Report();
    void ReportEnds();

private:
    struct Side {
        Ref<Collider> collider;
        Ref<Node> bodyNode;
    };
    struct Touch {
        std::array<Side, 2> sides;
        int contacts = 0;
        bool isReported = false;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    Touch& Open(Collider& first, Collider& second);
    void Close(PairKey key);
    static void Tell(Touch touch, bool isBegin);

    std::map<PairKey, Touch> touches;
    std::vector<PairKey> changed;
    std::deque<Touch> ended;
};

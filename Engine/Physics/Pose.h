#pragma once

#include "Engine/Scene/Node.h"

/// A place in the world, without scale. The angle is not wrapped, so poses blend through whole turns.
struct Pose {
    Vec2 position{0};
    float angle = 0;

    /// Of all the angles that give the node's turn, the one nearest to `nearAngle`.
    static Pose Of(const Node& node, float nearAngle = 0);
    static Pose Between(Pose from, Pose to, float share);

    /// Puts the node here without telling its components.
    void Settle(Node& node) const;
    /// Where this ends up when it is fixed to something that goes from one pose to another.
    Pose Carried(Pose from, Pose to) const;
    bool operator==(const Pose&) const = default;
};

/// -1 where a mirroring above the node makes its angle turn it clockwise, and otherwise 1.
float Handedness(const Node& node);

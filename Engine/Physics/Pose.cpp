/*
 * Translates between the angles of nodes, which mirrored parents can reverse, and the seen,
 * unwrapped angles that bodies use.
 */
#include "Engine/Physics/Pose.h"

namespace {

/// Unlike `Node::Angle`, this is the turn that one sees, also below a mirrored node.
float SeenAngle(const Node* node) {
    float angle = 0;
    for (; node; node = node->Parent().Pointer()) {
        const Vec2 scale = node->LocalScale();
        // A child turned by 20 below a parent turned by 30 and scaled by (-1, 1) is seen at 30 -
        // 20 = 10.
        angle = node->LocalAngle() + (scale.x * scale.y < 0 ? -angle : angle);
    }
    return angle;
}

}  // namespace

float Handedness(const Node& node) {
    const Vec2 scale = node.Parent() ? node.Parent()->Scale() : Vec2(1);
    return scale.x * scale.y < 0 ? -1 : 1;
}

Pose Pose::Of(const Node& node, float nearAngle) {
    // Seen at 10 with `nearAngle` 350, the result is 370, not 10.
    return {node.Position(), nearAngle + SignedAngle(SeenAngle(&node) - nearAngle)};
}

Pose Pose::Between(Pose from, Pose to, float share) {
    if (share >= 1) return to;
    return {EaseTowards(from.position, to.position, share), EaseTowards(from.angle, to.angle, share)};
}

void Pose::Settle(Node& node) const {
    const Node& parent = *node.Parent();
    // Undoes `SeenAngle`: the turn seen relative to the parent, with its sign flipped under
    // mirroring, is the local one.
    node.Settle(position, parent.Angle() + Handedness(node) * (angle - SeenAngle(&parent)));
}

Pose Pose::Carried(Pose from, Pose to) const {
    const float turn = to.angle - from.angle;
    return {to.position + Rotated(position - from.position, turn), angle + turn};
}

/*
 * Poses a two-bone limb by the law of cosines. The three side lengths give the angle at the root
 * between the upper bone and the line to the target; the upper bone is aimed by it, then the lower
 * one straight at the target.
 */
#include "Engine/Animation/LimbSolver.h"

namespace {

/// Turns the bone so that `end`, which it carries, lies towards `heading`.
void Aim(Node& bone, const Node& end, float heading, float weight) {
    const float turn = SignedAngle(heading - AngleOf(end.Position() - bone.Position()));
    bone.SetLocalAngle(bone.LocalAngle() + turn * weight);
}

}  // namespace

void LimbSolver::OnLateFrame() {
    if (weight <= 0) return;
    const Vec2 root = upper->Position(), joint = lower->Position(), goal = target->Position();
    const float upperLength = glm::distance(root, joint), lowerLength = glm::distance(joint, tip->Position());
    const float reach = glm::distance(root, goal);
    // Either length at 0 would make the division below one by zero.
    if (reach * upperLength == 0) return;
    const float cosine =
        (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2 * upperLength * reach);
    // Out of reach, the cosine leaves its range: bones of 1 and 1 with a target at 3 give 1.5,
    // which becomes 1, a straight limb.
    const float bend = Degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
    Aim(*upper, *lower, AngleOf(goal - root) + (bendsLeft ? bend : -bend), weight);
    // The joint's position is read again because turning the upper bone has moved it.
    Aim(*lower, *tip, AngleOf(goal - lower->Position()), weight);
}

/*
 * Turns the share of time passed between two keyframes into the share of the change in value that
 * `Sample` applies.
 */
#include "Engine/Animation/Curve.h"

float Eased(Ease ease, float share) {
    constexpr float Overshoot = 1.70158f;
    const float left = 1 - share;
    switch (ease) {
        case Ease::Linear: return share;
        case Ease::Smooth: return share * share * (3 - 2 * share);
        case Ease::In: return share * share;
        case Ease::Out: return 1 - left * left;
        // Passes 1 before it settles: a share of 0.5 gives about 1.09.
        case Ease::Back: return 1 - left * left * ((Overshoot + 1) * left - Overshoot);
        case Ease::Jump: return 0;
    }
    return share;
}

#pragma once

#include <algorithm>
#include <vector>

/// How a value arrives at a keyframe.
enum class Ease {
    Linear,
    Smooth,
    In,
    Out,
    /// Overshoots and settles.
    Back,
    /// Keeps the earlier value until the keyframe's time.
    Jump,
};

float Eased(Ease ease, float share);

template <class T>
struct Keyframe {
    float time;
    T value;
    Ease ease = Ease::Smooth;
};

/// Keyframes in rising time; at least one.
template <class T>
using Curve = std::vector<Keyframe<T>>;

template <class T>
T Sample(const Curve<T>& curve, float time) {
    const auto next = std::ranges::upper_bound(curve, time, {}, &Keyframe<T>::time);
    if (next == curve.begin()) return next->value;
    const Keyframe<T>& last = *(next - 1);
    if (next == curve.end()) return last.value;
    return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

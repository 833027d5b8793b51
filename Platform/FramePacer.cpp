#include "Platform/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int UsualRefreshRate = 60;
/// The reported rate is rounded. Aiming at the top of its range means never sleeping through a real refresh.
constexpr double RoundingMargin = 0.5;
/// A frame that is off by more than this share of the usual length is really late, and not just measured badly.
constexpr double LargestJitter = 0.6;
constexpr double Smoothing = 0.05, Repayment = 0.1;

}  // namespace

double FramePacer::NextDue(double now, int refreshRate) {
    const double period = 1 / ((refreshRate > 0 ? refreshRate : UsualRefreshRate) + RoundingMargin);
    due = std::max(due + period, now - period / 2);
    return due;
}

float FramePacer::BeginFrame(double now) {
    const double measured = now - std::exchange(lastBegin, now);
    owed += measured;
    const double error = owed - usualLength;
    const double length = std::abs(error) > usualLength * LargestJitter ? owed : usualLength + error * Repayment;
    // One long load says little about the frames to come.
    usualLength += (std::min(measured, 2 * usualLength) - usualLength) * Smoothing;
    const double given = std::max(length, 0.0);
    owed -= given;
    return float(given);
}

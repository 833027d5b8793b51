#include "Scenes/Maps/TrackBuilder.h"

namespace {

/// Far enough behind the grid to fill the widest screen.
constexpr float GroundStart = -45;
constexpr float PointSpacing = 0.75f;
/// How far a pit's wall leans in, which keeps the ground's points in rising x.
constexpr float WallLean = 0.05f;

}  // namespace

TrackBuilder::TrackBuilder(int map, std::shared_ptr<PhysicsMaterial> road)
    : track{.map = map, .road = std::move(road), .ground = {{{GroundStart, 0}}}} {}

void TrackBuilder::Lay(float length, const std::function<float(float)>& height) {
    const Vec2 start = Pen();
    const int steps = int(std::ceil(length / PointSpacing));
    for (int step = 1; step <= steps; ++step) {
        const float share = float(step) / float(steps);
        track.ground.points.push_back(start + Vec2(length * share, height(share)));
    }
}

void TrackBuilder::Flat(float length) { Slope(length, 0); }

void TrackBuilder::Slope(float length, float rise) {
    Lay(length, [rise](float share) { return rise * SmoothStep(share); });
}

void TrackBuilder::Ramp(float length, float angle) {
    // It ends straight, so that the car leaves it with both wheels on one slope and no spin.
    constexpr float Curved = 0.6f;
    const float climb = length * std::tan(Radians(angle));
    Lay(length,
        [climb](float share) { return climb * (share < Curved ? share * share / (2 * Curved) : share - Curved / 2); });
}

Pit TrackBuilder::Dig(float width, float rise, float depth) {
    const Pit pit{Pen(), Pen() + Vec2(width, rise), Pen().y + std::min(rise, 0.f) - depth};
    track.ground.points.insert(track.ground.points.end(),
                               {{pit.left.x + WallLean, pit.floor}, {pit.right.x - WallLean, pit.floor}, pit.right});
    track.pits.push_back(pit);
    KeepClear({pit.left.x - 1, pit.right.x + 1});
    return pit;
}

void TrackBuilder::Place(Vec2 position, Template build, float angle) {
    track.streamed.push_back({position, angle, std::move(build)});
}

void TrackBuilder::PlacePermanent(Vec2 position, Template build, float angle) {
    track.permanent.push_back({position, angle, std::move(build)});
}

#pragma once

#include "Scenes/Maps/Track.h"

/// What sections write to: a pen that draws the ground from left to right, and the things along it. Lengths run along
/// x, heights count from the pen. A template runs later, when the stage is built, so it captures by value.
class TrackBuilder {
public:
    TrackBuilder(int map, std::shared_ptr<PhysicsMaterial> road);

    /// All that has been laid so far.
    const Track& Laid() const { return track; }
    /// 1 to 6.
    int Map() const { return track.map; }
    Vec2 Pen() const { return track.ground.points.back(); }
    const Surface& Ground() const { return track.ground; }

    // The pen. A section takes it over level and leaves it level, so that any section can follow any other.

    /// `height` takes the share of the way, 0 to 1, and gives 0 at first.
    void Lay(float length, const std::function<float(float)>& height);
    void Flat(float length);
    /// Level at both ends.
    void Slope(float length, float rise);
    /// Curves up to a lip of `angle` degrees, and leaves the pen on it.
    void Ramp(float length, float angle);
    /// Breaks the ground; the far lip lies `rise` above the near one. The pit gets its walls, its floor `depth` below
    /// the lower lip, the map's spikes, goo or lava, a `CliffZone` and a respawn point. Follow it with level ground.
    Pit Dig(float width, float rise = 0, float depth = 6);

    // Things.

    /// Shown only while the player's car is within some 60 units.
    void Place(Vec2 position, Template build, float angle = 0);
    /// Never hidden: what a rival drives on or meets, wherever the player is.
    void PlacePermanent(Vec2 position, Template build, float angle = 0);
    /// Lets things stand on a raised surface. Its collider and looks are the caller's.
    void AddDeck(Surface deck) { track.decks.push_back(std::move(deck)); }
    /// Keeps the roadside scenery away.
    void KeepClear(Span span) { track.clearings.push_back(span); }
    void MarkFinish() { track.finishX = Pen().x; }

private:
    Track track;
};

/// 0 to 1 with level ends, for the pen's shapes.
inline float SmoothStep(float share) { return (1 - std::cos(Radians(180 * share))) / 2; }
/// 0 up to 1 and down again, with level ends.
inline float Hump(float share) { return SmoothStep(2 * share); }

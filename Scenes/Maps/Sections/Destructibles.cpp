#include "Scenes/Templates/Destructibles.h"

#include "Scenes/Maps/Catalogue.h"

namespace {

using namespace Destructibles;

/// Between things that are stacked, so that none starts inside another.
constexpr float Play = 0.02f;

/// Builds things side by side and one on another, on one straight footing that follows the slope.
class Stack {
public:
    Stack(TrackBuilder& track, const Site& site, float width)
        : track(track), angle(site.surface.AngleAt(site.x, width / 2)), foot(site.At()) {
        foot.y = std::max(foot.y, (site.At(-width / 2).y + site.At(width / 2).y) / 2) + Play;
        track.KeepClear({site.x - width / 2 - 0.5f, site.x + width / 2 + 0.5f});
    }

    /// `base` is the middle of the thing's underside, from the middle of the footing.
    void Add(const Kind& kind, Vec2 base) {
        track.Place(foot + Rotated(base + Vec2(0, kind.size.y / 2), angle), kind.build, angle);
    }

    void AddRow(const Kind& kind, int count, float height) {
        for (int index = 0; index < count; ++index) {
            Add(kind, {(float(index) - float(count - 1) / 2) * (kind.size.x + 2 * Play), height});
        }
    }

private:
    TrackBuilder& track;
    float angle;
    Vec2 foot;
};

enum class Stacking { Pyramid, Wall, Tower };

/// "rows" high. `top` takes the place of the highest row's kind.
void PutRows(TrackBuilder& track, const Site& site, Params& params, const Kind& kind, const Kind& top, int usualRows) {
    const auto stacking = Stacking(params.Choice("stack", {"pyramid", "wall", "tower"}));
    const int rows = params.Count("rows", usualRows, 5);
    const int columns = stacking == Stacking::Pyramid ? rows : stacking == Stacking::Wall ? 2 : 1;
    Stack stack(track, site, float(columns) * kind.size.x);
    for (int row = 0; row < rows; ++row) {
        stack.AddRow(row > 0 && row == rows - 1 ? top : kind, stacking == Stacking::Pyramid ? rows - row : columns,
                     float(row) * (kind.size.y + Play));
    }
}

const Kind& KindOf(Params& params, std::string_view key) {
    return *std::array{&Crate, &BrickBox, &Barrel}[size_t(params.Choice(key, {"crate", "bricks", "barrel"}))];
}

void Crates(TrackBuilder& track, const Site& site, Params& params) {
    PutRows(track, site, params, Crate, KindOf(params, "top"), 2);
}

void Barrels(TrackBuilder& track, const Site& site, Params& params) { PutRows(track, site, params, Barrel, Barrel, 1); }

void Barricade(TrackBuilder& track, const Site& site, Params&) { Stack(track, site, Hurdle.size.x).Add(Hurdle, {}); }

/// Planks with a "load" on top, which comes down when they are knocked away. It needs level ground.
void Scaffold(TrackBuilder& track, const Site& site, Params& params) {
    Stack stack(track, site, Beam.size.x);
    for (const float side : {-1.f, 1.f}) stack.Add(Post, {side * (Beam.size.x / 2 - Post.size.x), 0});
    stack.Add(Beam, {0, Post.size.y + Play});
    stack.AddRow(KindOf(params, "load"), 2, Post.size.y + Beam.size.y + 2 * Play);
}

}  // namespace

void AddDestructibles(Catalogue& catalogue) {
    catalogue.things.insert(
        {{"crates", Crates}, {"barrels", Barrels}, {"barricade", Barricade}, {"scaffold", Scaffold}});
}

/*
 * Plans what dresses the pits of a track, and builds the trigger zone inside a single pit.
 * PlanPitDressing returns three placements for each pit: a wall at either lip and a filling on the
 * floor. Their lambdas hold copies of the pit, the sprite and the filling, so they do not depend
 * on the track still being there when they run. BuildCliffZone stands apart from this and adds its
 * nodes to the stage at once.
 */
#include "Scenes/Maps/Landscape.h"
#include "Scenes/Maps/MapLook.h"
#include "Scenes/Templates/Effects.h"
#include "Scripts/Car/CliffZone.h"

namespace {

/// The zone begins so far below the lower lip that a car which only dips its nose in can still scramble out.
constexpr float ZoneBelowLip = 3;

struct Filling {
    std::string_view name;
    /// Of the glow and the bubbles of a liquid.
    std::optional<Colour> glow;
};
// Without a glow, BuildFilling stops after the tiles. A new name also needs a tile under
// Track/Tiles and a place in the message of FillingOf.
constexpr std::array Fillings{Filling{"spikes"}, Filling{"icicles"}, Filling{"goo", Colour::Hex(0x9dff3c)},
                              Filling{"lava", Colour::Hex(0xff8a2a)}};

const Filling& FillingOf(const Data& name) {
    const auto found = std::ranges::find(Fillings, name.String(), &Filling::name);
    if (found == Fillings.end()) name.Fail("must be spikes, icicles, goo or lava");
    return *found;
}

/// The node stands on the lip; `side` is 1 for the left wall and -1 for the right one.
void BuildWall(Ref<Node> wall, Sprite cliff, float depth, float side) {
    constexpr float Overlap = 0.3f;
    // The wall is stretched but never shrunk. With a sprite 10 units high, a pit 12 deep gives
    // 12.3 / 10 = 1.23, while one 6 deep stays at 1.
    const float height = cliff.Size().y / PixelsPerUnit;
    wall->SetLocalScale({side, std::max(1.f, (depth + Overlap) / height)});
    wall->Add<Picture>(cliff, DrawOrder::Ground + 4);
}

/// The node stands in the middle of the floor.
void BuildFilling(Ref<Node> node, const Filling& filling, float width) {
    const Sprite tile = "Track/Tiles/" + std::string(filling.name);
    const float height = tile.Size().y / PixelsPerUnit, top = height - 0.3f;
    const auto across = [width](float y) { return Surface{{{-width / 2, y}, {width / 2, y}}}; };
    AddCurtain(node, tile, across(top), height, DrawOrder::Ground + 3);
    if (!filling.glow) return;

    const Sprite halo = "Effects/glow";
    const Ref<Picture> glow = AddPicture(node, halo, {0, top}, DrawOrder::Scenery);
    // Dividing by the sprite's own size makes the glow's size independent of its resolution: over
    // a pit 10 wide it covers 19 by 11 units.
    glow->node->SetLocalScale(Vec2(1.5f * width + 4, 11) * PixelsPerUnit / halo.Size());
    glow->colour = *filling.glow;
    const ParticleStyle bubbles{.sprites = {"Effects/glow", "Effects/ring"},
                                .rate = width * 1.2f,
                                .life = {1, 2.2f},
                                .speed = {1, 3},
                                .size = {0.15f, 0.4f},
                                .cone = 15,
                                .area = {width - 1, 0.2f},
                                .first = *filling.glow,
                                .last = filling.glow->WithAlpha(0),
                                .glows = true,
                                .playsOnShow = true};
    Effects::Emitter(node, bubbles, {0, top - 0.4f}, DrawOrder::Props);
}

}  // namespace

void BuildCliffZone(Ref<Node> stage, const Pit& pit, Vec2 respawnPoint) {
    // The zone keeps at least 1.5 of height. Over a floor at 0, lips at 10 and 8 give a top of 5,
    // but two lips at 4 give 1.5 instead of 1.
    const float top = std::max(std::min(pit.left.y, pit.right.y) - ZoneBelowLip, pit.floor + 1.5f);
    const Ref<Node> zone = stage->AddChild("CliffZone", {pit.Extent().Middle(), (top + pit.floor) / 2});
    // The node lies at the centre of the zone, so the box needs no offset. It ends 0.2 short of
    // the pit's edge on either side.
    zone->Add<Collider>(BoxShape{{pit.Extent().Length() - 0.4f, top - pit.floor}}, Contact::Trigger);
    zone->Add<CliffZone>()->respPoint = stage->AddChild("RespawnPoint", respawnPoint);
}

std::vector<Placement> PlanPitDressing(const Track& track) {
    const MapLook look(track.map);
    const Sprite cliff = look.Art("Scenery/cliff");
    // Looked up before the loop, so a wrong name fails while planning, even on a track without
    // pits.
    const Filling& filling = FillingOf(look["pit"]);
    std::vector<Placement> dressing;
    for (const Pit& pit : track.pits) {
        const auto addWall = [&](Vec2 lip, float side) {
            dressing.push_back({lip, 0, [=](Ref<Node> wall) { BuildWall(wall, cliff, lip.y - pit.floor, side); }});
        };
        addWall(pit.left, 1);
        addWall(pit.right, -1);
        dressing.push_back({{pit.Extent().Middle(), pit.floor}, 0, [=](Ref<Node> node) {
                                BuildFilling(node, filling, pit.Extent().Length());
                            }});
    }
    return dressing;
}

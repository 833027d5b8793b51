/*
 * A finished track is turned into ribbons of soil and road, with the helpers that other scenery
 * uses to draw bands, curtains and pictures. BuildTerrain walks the pits from left to right, so
 * they must be in that order and must not overlap. Between pits it lays road over two layers of
 * soil; in each pit it lays a darker back wall and a floor. The ribbons only draw: no colliders
 * are made here.
 */
#include <utility>

#include "Scenes/Maps/Landscape.h"
#include "Scenes/Maps/MapLook.h"
#include "Scenes/Templates/DrawOrder.h"

namespace {

/// The road's picture has a fringe of tufts above the line that wheels touch.
constexpr float Fringe = 0.2f;
constexpr float SoilDepth = 6, DeepSoilDepth = 40;

Surface Lowered(Surface line, float drop) {
    for (Vec2& point : line.points) point.y -= drop;
    return line;
}

void AddSoil(Ref<Node> node, const MapLook& look, const Surface& top, int order, Colour shade) {
    // The deep soil begins 5.9 down while the soil above it ends at 6, and this overlap of 0.1
    // keeps a gap from showing.
    AddCurtain(node, {}, Lowered(top, SoilDepth - 0.1f), DeepSoilDepth, order)->colour =
        look["deepSoil"].Tint() * shade;
    AddCurtain(node, look.Art("soil"), top, SoilDepth, order)->colour = shade;
}

void AddRoad(Ref<Node> node, const MapLook& look, const Surface& line) {
    // The soil starts slightly below the line, tucked under the surface band.
    AddSoil(node, look, Lowered(line, 0.1f), DrawOrder::Ground, White);
    AddBand(node, look.Art("surface"), line, Fringe, DrawOrder::Ground + 2);
}

/// The far side of the pit, which sags between the lips.
Surface BackWall(const Pit& pit) {
    constexpr float Sag = 1.5f, Roughness = 0.14f;
    // Two more than the whole units across, so even a narrow pit has a point in its middle.
    const int steps = int(pit.Extent().Length()) + 2;
    Surface top;
    for (int step = 0; step <= steps; ++step) {
        const float share = float(step) / float(steps);
        Vec2 point = glm::mix(pit.left, pit.right, share);
        // The root is 0 at the lips and 1 halfway, which makes half an ellipse: the wall drops 0.4
        // at the lips and 1.9 in the middle, give or take the roughness.
        point.y -= 0.4f + Sag * std::sqrt(4 * share * (1 - share)) + Roughness * std::sin(point.x * 2.3f);
        top.points.push_back(point);
    }
    return top;
}

}  // namespace

void BuildTerrain(Ref<Node> stage, const Track& track) {
    const MapLook look(track.map);
    const Ref<Node> terrain = stage->AddChild("Terrain");
    float from = track.ground.Extent().from;
    for (const Pit& pit : track.pits) {
        // The exchange yields the old start and moves it past this pit. With pits at 30 to 40 and
        // 70 to 85, the roads run 0 to 30, 40 to 70 and, after the loop, 85 to the end.
        AddRoad(terrain, look, track.ground.Part({std::exchange(from, pit.right.x), pit.left.x}));
        AddSoil(terrain, look, BackWall(pit), DrawOrder::Scenery - 2, Colour::Grey(0.55f));
        const Surface floor{{{pit.left.x, pit.floor}, {pit.right.x, pit.floor}}};
        AddCurtain(terrain, {}, floor, DeepSoilDepth, DrawOrder::Ground)->colour = look["deepSoil"].Tint();
    }
    AddRoad(terrain, look, track.ground.Part({from, track.ground.Extent().to}));
}

Ref<Ribbon> AddBand(Ref<Node> node, Sprite sprite, const Surface& line, float above, int order) {
    const Vec2 size = sprite.Size() / PixelsPerUnit;
    const Span extent = line.Extent();
    std::vector<Ribbon::Rib> ribs;
    float along = 0;
    Vec2 last = line.points.front();
    for (const Vec2 point : line.points) {
        // Length is measured along the line, so the picture does not stretch on slopes: 10 units
        // along, one 4 wide has repeated 2.5 times.
        along += glm::distance(std::exchange(last, point), point);
        // Ribs turn gently, so that they do not cross under a sharp lip, and stand upright at the ends.
        const bool isEnd = point.x == extent.from || point.x == extent.to;
        const Vec2 up = Direction(90 + (isEnd ? 0 : line.AngleAt(point.x, size.y)));
        ribs.push_back({point + up * above, point + up * (above - size.y), along / size.x});
    }
    return node->Add<Ribbon>(sprite, std::move(ribs), order);
}

Ref<Ribbon> AddCurtain(Ref<Node> node, Sprite sprite, const Surface& line, float depth, int order) {
    // An empty sprite has no size to divide by, so a width of 1 stands in.
    const float width = sprite ? sprite.Size().x / PixelsPerUnit : 1;
    std::vector<Ribbon::Rib> ribs;
    // The picture is laid out by x and not by length, so curtains side by side line up.
    for (const Vec2 point : line.points) ribs.push_back({point, point - Vec2(0, depth), point.x / width});
    return node->Add<Ribbon>(sprite, std::move(ribs), order);
}

Ref<Picture> AddPicture(Ref<Node> parent, Sprite sprite, Vec2 at, int order) {
    return parent->AddChild("Picture", at)->Add<Picture>(sprite, order);
}

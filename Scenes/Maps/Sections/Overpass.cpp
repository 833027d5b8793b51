/*
 * Builds a raised road of one or more spans above a low road. The spans are worked out first as
 * mere lines, because the depth of the low road depends on the last of them. Then the low road is
 * laid, and only after that do the spans get their collider, pictures and pillars. Each span
 * starts from the end of the one before, so the whole row steps downwards.
 */
#include "Scenes/Maps/Catalogue.h"
#include "Scenes/Maps/Landscape.h"
#include "Scenes/Maps/MapLook.h"
#include "Scenes/Maps/Sections/Jumps.h"
#include "Scenes/Templates/DrawOrder.h"
#include "Scripts/Game/Tags.h"

namespace {

/// Every span is reached by a hop and lies a step lower than what came before, so wheels never cross a seam.
constexpr float Hop = 4.5f, StepDown = 0.9f;
/// Under the last span: room for a boss.
constexpr float Headroom = 5.2f;
constexpr float PillarSpacing = 9, RailHeight = 0.7f;

/// It arches, and ends in a low lip.
Surface SpanLine(Vec2 start, float length, float arch) {
    constexpr float Lip = 0.5f, LipLength = 6;
    Surface line;
    const int steps = int(length);
    for (int step = 0; step <= steps; ++step) {
        // The lip fades in over the last 6 units, and squaring it avoids a kink where it begins.
        // On a span of 40, a share of 0.925 is 3 from the end: onLip is 0.5 and the road is raised
        // by 0.125.
        const float share = float(step) / float(steps), onLip = Clamp01(1 - length * (1 - share) / LipLength);
        line.points.push_back(start + Vec2(length * share, arch * Hump(share) + Lip * onLip * onLip));
    }
    return line;
}

void PlacePillar(TrackBuilder& track, const std::string& kind, Vec2 top) {
    const float height = top.y - track.Ground().HeightAt(top.x);
    track.KeepClear({top.x - 1, top.x + 1});
    track.Place(top, [=](Ref<Node> pillar) {
        const Sprite shaft = "Track/Overpass/" + kind + "-shaft";
        const float piece = shaft.Size().y / PixelsPerUnit - 0.04f;
        // Shaft pieces are stacked downwards until they pass the ground, each overlapping the last
        // by 0.04 so that no gap shows. With a piece of 2 and a height of 5 they start at 0.5, 2.5
        // and 4.5.
        for (float down = 0.5f; down < height + 0.5f; down += piece) {
            AddPicture(pillar, shaft, {0, -down}, DrawOrder::Structures);
        }
        AddPicture(pillar, "Track/Overpass/" + kind + "-head", {0, -0.4f}, DrawOrder::Structures + 1);
    });
}

void PlaceSpan(TrackBuilder& track, const Surface& line) {
    const std::string kind = MapLook(track.Map())["deck"].String();
    track.AddDeck(line);
    track.PlacePermanent({}, [=, road = track.Laid().road](Ref<Node> deck) {
        // A bevelled nose lifts a wheel that arrives a little low.
        std::vector<Vec2> points = line.points;
        points.insert(points.begin(), points.front() - Vec2(0.7f, 0.5f));
        deck->tag = Tag::Overpass;
        deck->SetLayer(Layer::Track);
        deck->Add<Collider>(ChainShape{points}, Contact::Solid, road);
        AddBand(deck, "Track/Overpass/" + kind + "-rail", line, RailHeight, DrawOrder::Structures);
        AddBand(deck, "Track/Overpass/" + kind + "-deck", line, 0.02f, DrawOrder::Ground + 2);
        const Sprite end = "Track/Overpass/" + kind + "-end";
        AddPicture(deck, end, line.points.back(), DrawOrder::Ground + 3);
        AddPicture(deck, end, line.points.front(), DrawOrder::Ground + 3)->node->SetLocalScale({-1, 1});
    });

    const Span extent = line.Extent();
    // There is one pillar more than there are bays, and the outer two stand 2 in from the ends. A
    // span of 40 gives 4 bays, so five pillars 9 apart.
    const int bays = std::max(1, int(std::round(extent.Length() / PillarSpacing)));
    for (int pillar = 0; pillar <= bays; ++pillar) {
        const float x = std::lerp(extent.from + 2, extent.to - 2, float(pillar) / float(bays));
        PlacePillar(track, kind, line.PointAt(x));
    }
}

/// Spans over a hollow. Whoever misses a hop takes the low road, which joins the high one again past the last span.
void Overpass(TrackBuilder& track, Params& params) {
    constexpr float WayDown = 13, Clearing = 10, WayUp = 28;
    const int spans = params.Count("spans", 1, 5);
    const float length = params.Size("span", 40), arch = params.Float("arch", 0.6f), base = track.Pen().y;
    if (length < WayDown) params["span"].Fail("must be 13 or more");
    LayTakeOff(track, 10);

    std::vector<Surface> lines;
    Vec2 lip = track.Pen();
    for (int span = 0; span < spans; ++span) {
        // The lip moves on to the end of the new span, which is where the next hop starts.
        lip = lines.emplace_back(SpanLine(lip + Vec2(Hop, -StepDown), length, arch)).points.back();
    }
    // Measured from the take-off's lip to the start of the last span, plus the headroom. A single
    // span starts 0.9 lower, so the drop is 6.1.
    const float drop = track.Pen().y - lines.back().points.front().y + Headroom;
    // Steep at first and level at the foot: halfway along, about 84% of the drop is done.
    track.Lay(WayDown, [drop](float share) { return -drop * (1 - std::pow(1 - share, 2.6f)); });
    track.Flat(lip.x + Clearing - track.Pen().x);
    // "rise" counts from the road before the take-off, not from its lip, so the ramp's height is
    // left out.
    track.Slope(WayUp, base + params.Float("rise", -2) - track.Pen().y);
    // This has to follow the low road, because each pillar measures its height down to the ground
    // laid beneath it.
    for (const Surface& line : lines) PlaceSpan(track, line);
}

}  // namespace

void AddOverpass(Catalogue& catalogue) { catalogue.sections.insert({"overpass", Overpass}); }

/*
 * Two stretches of track are laid here at the builder's pen: a lava pool and a pond with moored
 * mines. Each starts with the same approach, shapes its basin, and then hands the builder closures
 * that make the nodes later from values captured by copy. The mines are set by the ground as it
 * lies under the water, so the pond must be laid before them. A mooring is a chain of hinged
 * floats, each tied to the one below it.
 */
#include "Engine/Animation/Animation.h"
#include "Engine/Physics/Joints.h"
#include "Scenes/Maps/Catalogue.h"
#include "Scenes/Maps/Landscape.h"
#include "Scenes/Maps/Sections/Pond.h"
#include "Scenes/Maps/Sections/Traps.h"
#include "Scenes/Templates/Effects.h"
#include "Scenes/Templates/Harm.h"
#include "Scripts/DynamicObj/MineWater.h"
#include "Scripts/Game/Tags.h"

namespace {

/// A warning, and a "ramp" of so many degrees from which a fast car clears the pool; 0 leaves it out.
void LayApproach(TrackBuilder& track, Params& params, std::string_view danger, float usualAngle) {
    // Kept before anything is laid, because the last slope needs this height to bring the road
    // back level however high the ramp rose.
    const Vec2 start = track.Pen();
    PlaceWarning(track, start, danger);
    const float angle = params.Float("ramp", usualAngle);
    if (angle <= 0) return track.Flat(8);
    track.Ramp(10, angle);
    track.Slope(4, start.y - track.Pen().y);
}

/// The node lies in the middle of the surface.
void BuildMelt(Ref<Node> pool, Vec2 size) {
    constexpr float GlowHeight = 4, Crest = 0.25f, TileDepth = 1.7f;
    // For a pool of 15 by 0.75 the melt is 13 wide, and its centre 0.375 down puts its top at the
    // surface.
    Harm::AddMelt(pool, BoxShape{{size.x - 2, size.y}, {0, -size.y / 2}});
    const auto across = [half = size.x / 2 - 0.7f](float y) { return Surface{{{-half, y}, {half, y}}}; };
    const Ref<Node> waves = pool->AddChild("Waves");
    // The lava hangs from 0.25 above the surface to 1.45 below it, deeper than the pool; the soil,
    // drawn in front, hides what reaches under the basin.
    AddCurtain(waves, "Track/Tiles/lava", across(Crest), TileDepth, DrawOrder::Ground - 1);
    const Ref<Animation> swell = waves->Add<Animation>();
    // The last key equals the first, so the loop has no jump.
    swell->Define().X(waves, {{0, -0.2f}, {1.2f, 0.2f}, {2.4f, -0.2f}}).Loop();
    swell->playsOnShow = true;

    const Ref<Picture> glow = AddPicture(pool, "Effects/glow", {}, DrawOrder::Structures);
    // Dividing by the picture's pixel size gives the glow a size in units: 19.5 by 8 for a pool 15
    // wide.
    glow->node->SetLocalScale(Vec2(1.3f * size.x, 2 * GlowHeight) * PixelsPerUnit / glow->sprite.Size());
    glow->colour = Colour::Hex(0xff7a22, 0.8f);
    glow->glows = true;
    ParticleStyle spatter = Harm::Spatter(size.x - 5);
    spatter.playsOnShow = true;
    Effects::Emitter(pool, spatter, {}, DrawOrder::Props);
}

/// Shallow enough to be driven through.
void Lava(TrackBuilder& track, Params& params) {
    constexpr float Depth = 0.95f, Bank = 5.5f, BelowBank = 0.2f;
    const float length = params.Size("length", 16);
    // At 11 the two banks meet with no floor between them; anything shorter would make the flat
    // part negative.
    if (length < 2 * Bank) params["length"].Fail("must be 11 or more");
    LayApproach(track, params, "fire", 14);
    const Vec2 start = track.Pen();
    track.Slope(Bank, -Depth);
    track.Flat(length - 2 * Bank);
    track.Slope(Bank, Depth);
    track.KeepClear({start.x, start.x + length});
    // The surface lies 0.2 below the banks, which leaves 0.95 - 0.2 = 0.75 of lava over the
    // basin's floor.
    track.PlacePermanent(start + Vec2(length / 2, -BelowBank), [length](Ref<Node> pool) {
        BuildMelt(pool, {length - 1, Depth - BelowBank});
    });
    track.Flat(10);
}

/// A floating body on a hinge below it, which the rivals pass by.
Ref<Node> AddFloat(Ref<Node> mooring, Sprite sprite, float y, float radius, Contact contact, Ref<Body> below) {
    const Ref<Node> node = AddPicture(mooring, sprite, {0, y}, DrawOrder::Ground + 3)->node;
    node->SetLayer(Layer::Barrels);
    node->Add<Collider>(CircleShape{radius}, contact);
    const Ref<Body> body = node->Add<Body>(BodyType::Dynamic, 1);
    // Negative gravity pulls it upwards, which keeps the chain standing above its anchor.
    body->SetGravityScale(-1);
    body->SetLinearDamping(1.5f);
    node->Add<HingeJoint>(below, Vec2(0, -radius));
    return node;
}

void BuildMineBlast(Ref<Node> blast) {
    Effects::Explosion(2.2f)(blast);
    ParticleStyle column = Harm::Spatter(1.5f);
    column.rate = 0;
    // With the rate at 0, the whole column leaves in this one burst.
    column.burst = 60;
    column.speed = {8, 20};
    column.size = {0.4f, 0.9f};
    column.first = White;
    column.last = Colour::Hex(0xbff0d8, 0.3f);
    column.playsOnShow = true;
    Effects::Emitter(blast, column, {}, DrawOrder::Effects + 3);
}

/// The node lies on the pond's floor.
void BuildMooring(Ref<Node> mooring, float depth) {
    constexpr float HalfLink = 0.19f, Radius = 0.5f;
    mooring->Add<CollisionGroup>();
    mooring->Add<Picture>("Track/Hazards/anchor", DrawOrder::Ground - 2);
    std::vector<Ref<Body>> links;
    float top = 0.15f;
    // One link is laid before the test, so the mine has a body to hang on even in very shallow
    // water. For a depth of 1.6, top goes from 0.15 to 0.53, 0.91, 1.29 and 1.67: four links, with
    // the mine's centre at 2.17.
    do {
        const Ref<Body> below = links.empty() ? Ref<Body>() : links.back();
        links.push_back(
            AddFloat(mooring, "Track/Hazards/link", top + HalfLink, HalfLink, Contact::Trigger, below)->Get<Body>());
        top += 2 * HalfLink;
    } while (top + Radius / 2 < depth);

    const Ref<MineWater> mine =
        AddFloat(mooring, "Track/Hazards/mine", top + Radius, Radius, Contact::Solid, links.back())->Add<MineWater>();
    const Ref<Picture> lamp = AddPicture(mine->node, "Effects/glow", {0, 0.14f}, DrawOrder::Ground + 4);
    lamp->node->SetLocalScale(2.4f * PixelsPerUnit / lamp->sprite.Size().x);
    lamp->colour = Colour::Hex(0xff3b2e);
    lamp->glows = true;
    const Ref<Animation> blink = lamp->node->Add<Animation>();
    blink->Define().Opacity(lamp->node, {{0, 0.2f}, {0.15f, 1}, {0.4f, 0.2f}}).Loop();
    blink->playsOnShow = true;
    mine->bone = links;
    mine->waterExp = BuildMineBlast;
    mine->damage = 0.04f;
    mine->plusDamage = 30;
}

void MinePond(TrackBuilder& track, Params& params) {
    LayApproach(track, params, "blast", 0);
    const Rect water = LayPond(track, params.Size("length", 34), params.Size("depth", 1.6f));
    const int mines = params.Count("mines", 2, 8);
    // Counting from 1 and dividing by one more than the number of mines keeps them off the water's
    // edges: two mines stand at 1/3 and 2/3.
    for (int index = 1; index <= mines; ++index) {
        const Vec2 floor = track.Ground().PointAt(water.At({float(index) / float(mines + 1), 0}).x);
        track.Place(floor, [depth = water.max.y - floor.y](Ref<Node> mooring) { BuildMooring(mooring, depth); });
    }
}

}  // namespace

// Sections get no site, unlike things: they lay their ground wherever the pen is.
void AddPools(Catalogue& catalogue) { catalogue.sections.insert({{"lava", Lava}, {"minepond", MinePond}}); }

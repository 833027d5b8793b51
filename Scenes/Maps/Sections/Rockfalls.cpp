/*
 * Three obstacles of rock and ice are built here: a stone swinging from a trestle, a boulder that
 * rolls, and a gallery hung with icicles. Each function clears or measures its site at once, but
 * leaves the nodes to closures, which hold their own copy of the Rock that supplies pictures and
 * dust. The solid bodies all come from AddObstacle, so layer and friction are set in one place. An
 * icicle works with two sibling nodes: the car meets the trip first, and its clip switches on the
 * tremor.
 */
#include "Engine/Animation/Animation.h"
#include "Engine/Physics/Joints.h"
#include "Engine/Scene/Scene.h"
#include "Scenes/Maps/Catalogue.h"
#include "Scenes/Maps/Landscape.h"
#include "Scenes/Maps/Rock.h"
#include "Scenes/Templates/Effects.h"
#include "Scenes/Templates/Harm.h"
#include "Scripts/DynamicObj/Crane.h"
#include "Scripts/DynamicObj/Icicle.h"
#include "Scripts/DynamicObj/RollingBall.h"
#include "Scripts/DynamicObj/StoneRope.h"
#include "Scripts/Game/Tags.h"

namespace {

/// Like barrels, these are left for the player: rivals pass through them.
Ref<Body> AddObstacle(Ref<Node> node, Shape shape, BodyType type, float mass, float friction) {
    node->SetLayer(Layer::Barrels);
    // Each obstacle has a material of its own, so its friction can differ from the others'.
    node->Add<Collider>(std::move(shape), Contact::Solid, std::make_shared<PhysicsMaterial>(friction));
    return node->Add<Body>(type, mass);
}

/// A stone that swings at the height of a windscreen, and costs some speed.
void Stone(TrackBuilder& track, const Site& site, Params&) {
    constexpr float Height = 5.9f, Rope = 4, Radius = 0.8f, Mass = 30, Drawn = 14;
    track.KeepClear({site.x - 3, site.x + 3});
    track.Place(site.At(), [rock = Rock(track.Map())](Ref<Node> frame) {
        frame->Add<Picture>("Track/Rigging/trestle", DrawOrder::Structures);
        // The stone starts 14 degrees off the vertical, about 0.97 to the side and 2.02 above the
        // road, so it swings as soon as it is free to move.
        const Ref<Node> stone = frame->AddChild("Stone", Vec2(0, Height) + Rotated({0, -Rope}, Drawn));
        // The same angle as the offset above: it turns the hinge point, 4 above the stone in its
        // own frame, back onto the trestle's top at 5.9.
        stone->SetLocalAngle(Drawn);
        stone->tag = Tag::Obstacle;
        const Ref<Body> body = AddObstacle(stone, CircleShape{Radius}, BodyType::Dynamic, Mass, 0);
        body->SetGravityScale(2.5f);
        body->SetLinearDamping(0.15f);
        stone->Add<HingeJoint>(Ref<Body>(), Vec2(0, Rope), AngleLimits{-100, 85});
        AddPicture(stone, "Track/Rigging/rope", {}, DrawOrder::Props);
        AddPicture(stone, rock.Art("stone"), {}, DrawOrder::Ground - 1);
        stone->Add<StoneRope>()->dust = rock.AddDust(stone, {-Radius, 0}, 2);
    });
}

/// It wakes with its stretch of the track, and rolls to meet the player.
void Boulder(TrackBuilder& track, const Site& site, Params&) {
    // Any heavier, and its lift would not take it over the car, which would push it to the finish.
    constexpr float Radius = 1.45f, Mass = 0.2f, Torque = 3.6f, Drag = 1.6f, Share = 0.03f;
    // The centre stands 1.45 + 0.1 above the road, so the boulder starts just clear of it and not
    // sunk into it.
    track.Place(site.At(0, Radius + 0.1f), [rock = Rock(track.Map())](Ref<Node> boulder) {
        boulder->tag = Tag::Obstacle;
        const Ref<Body> body = AddObstacle(boulder, CircleShape{Radius}, BodyType::Dynamic, Mass, 0.6f);
        body->SetAngularDamping(Drag);
        body->SetLinearDamping(Drag);
        boulder->Add<Picture>(rock.Art("boulder"), DrawOrder::Ground - 1);
        const Ref<RollingBall> ball = boulder->Add<RollingBall>();
        ball->speedRoll = Torque;
        ball->effect = rock.AddDust(boulder, {}, 3);
        ball->dust = boulder->AddChild("Dust");
        ParticleStyle trail = Effects::Smoke(rock.DustColour());
        trail.rate = 14;
        trail.playsOnShow = true;
        Effects::Emitter(ball->dust, trail, {0.6f, 0.2f - Radius}, DrawOrder::Props);
        // It reaches 0.05 beyond the solid circle, so it can overlap a car that the collider holds
        // off.
        Harm::AddZone(boulder->AddChild("Blow"), CircleShape{Radius + 0.05f}, Share, "Sound/ram");
    });
}

void BuildShards(Ref<Node> shards, const Rock& ice) {
    const Ref<Particles> dust = ice.AddDust(shards, {}, 1, "Sound/ice-shatter");
    // A copy, so the dust keeps its own style. This relies on AddDust giving its node a first
    // child that holds Particles.
    ParticleStyle splinters = dust->node->Child(0)->Get<Particles>()->style;
    splinters.burst = 10;
    splinters.speed = {14, 32};
    splinters.size = {0.3f, 0.7f};
    splinters.direction = 25;
    splinters.cone = 22;
    splinters.area = {0.4f, 1.8f};
    Effects::Emitter(dust->node, splinters);
    Scene::Destroy(shards, 1.5f);
}

/// The node is its middle. It falls upright and sticks in the road.
void BuildIcicle(Ref<Node> node, const Rock& ice, Sprite sprite) {
    constexpr float Mass = 9, Gravity = 2.6f;
    // A kinematic body ignores gravity, so the icicle hangs still; the scale set below counts only
    // once the body is dynamic. The box runs from 0.65 below the middle to 1.05 above it.
    const Ref<Body> body = AddObstacle(node, BoxShape{{0.4f, 1.7f}, {0, 0.2f}}, BodyType::Kinematic, Mass, 2);
    body->SetGravityScale(Gravity);
    // Without this a knock could tip it over as it falls.
    body->FreezeRotation(true);
    node->Add<Picture>(sprite, DrawOrder::Props);
    const Ref<Icicle> icicle = node->Add<Icicle>();
    // The rock is captured by value, since the shards are built long after this function has
    // returned.
    icicle->icicleParts = [ice](Ref<Node> shards) { BuildShards(shards, ice); };
    icicle->dust = ice.AddDust(node, {0, 1}, 0.8f, {});
}

/// An ice gallery from the site onwards, with "count" icicles "gap" apart. The car's noise brings them down before it.
void Icicles(TrackBuilder& track, const Site& site, Params& params) {
    constexpr int IceMap = 3;
    constexpr float Roof = 5.4f, Eaves = 2.5f, Hanging = 1, Earshot = 13, ColumnSpacing = 11;
    const int count = params.Count("count", 5, 30);
    const float gap = params.Size("gap", 3);
    // Five icicles 3 apart give a gallery of 12 + 2 * 2.5 = 17.
    const Span span{site.x - Eaves, site.x + gap * float(count - 1) + Eaves};
    const Rock ice(IceMap);
    track.KeepClear({span.from - 1, span.to + 1});

    // Part returns a copy, so raising its points leaves the road as it is, and the roof follows
    // every rise and dip below it.
    Surface roof = site.surface.Part(span);
    for (Vec2& point : roof.points) point.y += Roof;
    // Placed at the origin, because the roof's points are already in the track's coordinates.
    track.PlacePermanent({}, [=](Ref<Node> gallery) {
        const Sprite tile = "Track/Gallery/roof";
        // The band's lower edge comes out 0.5 below the roof line, whatever the height of the
        // tile.
        AddBand(gallery, tile, roof, tile.Size().y / PixelsPerUnit - 0.5f, DrawOrder::Props + 1);
        // A span of 17 makes two bays, with columns at 0, 8.5 and 17. For a single icicle the
        // eaves alone give 5, so there is still one bay to divide by.
        const int bays = int(std::ceil(span.Length() / ColumnSpacing));
        for (int column = 0; column <= bays; ++column) {
            const Vec2 top = roof.PointAt(std::lerp(span.from, span.to, float(column) / float(bays)));
            // The last column is mirrored to face back into the gallery.
            const Vec2 facing{column == bays ? -1 : 1, 1};
            AddPicture(gallery, "Track/Gallery/column", top, DrawOrder::Structures)->node->SetLocalScale(facing);
            // Only the first and last columns get past this, and they carry the end pieces.
            if (column % bays != 0) continue;
            AddPicture(gallery, "Track/Gallery/end", top, DrawOrder::Props + 2)->node->SetLocalScale(facing);
        }
    });

    for (int index = 0; index < count; ++index) {
        const Sprite sprite = "Track/Gallery/icicle-" + std::to_string(index % 3 + 1);
        track.Place(site.At(gap * float(index), Roof - Hanging), [=](Ref<Node> place) {
            // The icicle is a child of its own, so it can fall while the tremor and the trip stay
            // where they are.
            BuildIcicle(place->AddChild("Icicle"), ice, sprite);
            const Ref<Node> tremor = place->AddChild("Tremor"), trip = place->AddChild("Trip", {-Earshot, 0});
            tremor->tag = Tag::Obstacle;
            // Without gravity the tremor stays at the icicle's place and does not drop to the
            // road.
            tremor->Add<Body>(BodyType::Dynamic)->SetGravityScale(0);
            tremor->Add<Collider>(CircleShape{}, Contact::Trigger);
            tremor->SetActive(false);
            // At 30 tall it catches a car in mid-jump as well, 13 before the icicle.
            trip->Add<Collider>(BoxShape{{1, 30}}, Contact::Trigger);
            trip->Add<Animation>()->Define().Active(tremor, 0, true);
            trip->Add<Lever>();
        });
    }
}

}  // namespace

void AddRockfalls(Catalogue& catalogue) {
    catalogue.things.insert({{"stone", Stone}, {"boulder", Boulder}, {"icicles", Icicles}});
}

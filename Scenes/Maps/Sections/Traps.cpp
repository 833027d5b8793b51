/*
 * Hazards that stand at a site, and the signs that warn of them, are built here. Those that simply
 * hurt or explode go through Stand, which clears the scenery and tilts them with the road. The
 * valve and the meteors work by a clip instead: a trigger, a Ventil and an Animation share one
 * node, and the clip's events do the work. BuildValve therefore passes its clip on to AddSteamJet,
 * which adds the steps that shut the jet.
 */
#include "Scenes/Maps/Sections/Traps.h"

#include "Engine/Animation/Animation.h"
#include "Scenes/Maps/Catalogue.h"
#include "Scenes/Maps/Landscape.h"
#include "Scenes/Templates/Effects.h"
#include "Scenes/Templates/Harm.h"
#include "Scripts/DynamicObj/TNTBox.h"
#include "Scripts/DynamicObj/Ventil.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Settings.h"

namespace {

// One above the road's surface band, which is drawn at Ground + 2.
constexpr int OverRoad = DrawOrder::Ground + 3;

void Stand(TrackBuilder& track, const Site& site, Template build) {
    track.KeepClear({site.x - 2.5f, site.x + 2.5f});
    track.Place(site.At(), std::move(build), site.Angle());
}

// The style is taken by value, so the caller's own stays unchanged.
Ref<Particles> AddEndless(Ref<Node> node, ParticleStyle style, Vec2 at, int order = DrawOrder::Effects) {
    style.playsOnShow = true;
    return Effects::Emitter(node, std::move(style), at, order);
}

ParticleStyle Steam() {
    ParticleStyle steam = Effects::Smoke(Colour::Hex(0xeaf6ff));
    steam.life = {0.35f, 0.55f};
    steam.speed = {8, 11};
    steam.cone = 7;
    return steam;
}

void BuildTnt(Ref<Node> box) {
    box->Add<Picture>("Track/Hazards/tnt", DrawOrder::Props);
    // A trigger, so the box does not stop the car. It covers the lowest 1.2 units, and the fuse
    // burns just above it.
    box->Add<Collider>(BoxShape{{1.2f, 1.2f}, {0, 0.6f}}, Contact::Trigger);
    box->Add<TNTBox>()->explosion = Effects::Explosion(2.8f);
    ParticleStyle fuse = Effects::Sparkles(Colour::Hex(0xffc22e), 0);
    fuse.rate = 24;
    fuse.speed = {1, 3};
    fuse.size = {0.25f, 0.5f};
    AddEndless(box, fuse, {0.25f, 1.35f}, DrawOrder::Props + 1);
}

void BuildSaw(Ref<Node> saw) {
    // Shared by the blade and its harm zone, so that what is seen and what hurts stay together.
    constexpr Vec2 Axle{0, 0.15f};
    const Ref<Node> blade = AddPicture(saw, "Track/Hazards/saw", Axle, DrawOrder::Props)->node;
    const Ref<Animation> spin = blade->Add<Animation>();
    // A full turn at an even pace ends as it began; any easing would make the blade falter once in
    // each loop.
    spin->Define().Angle(blade, {{0, 0}, {0.55f, 360, Ease::Linear}}).Loop();
    spin->playsOnShow = true;
    saw->Add<Picture>("Track/Hazards/slot", OverRoad);
    ParticleStyle sparks = Effects::Sparks(0);
    sparks.rate = 30;
    // Up and to the left, away from the blade's left rim.
    sparks.direction = 140;
    sparks.cone = 15;
    AddEndless(saw, sparks, {-1.1f, 0.2f});
    Harm::AddZone(saw, CircleShape{1, Axle}, 0.04f, "Sound/metal-clank");
}

void BuildBurner(Ref<Node> burner) {
    burner->Add<Picture>("Track/Hazards/burner", OverRoad);
    ParticleStyle flames = Effects::Flames();
    flames.area = {1.3f, 0.1f};
    // Upward gravity makes the flames gather speed as they rise.
    flames.gravity = {0, 16};
    AddEndless(burner, flames, {0, 0.8f});
    Harm::AddZone(burner, BoxShape{{1.6f, 2}, {0, 1}}, 0.04f, "Sound/sizzle");
}

/// The valve's own clip shuts it off, in time for a car that is not on nitro.
void AddSteamJet(Ref<Node> jet, Clip& turn) {
    constexpr float ShutTime = 0.3f;
    jet->Add<Picture>("Track/Hazards/nozzle", OverRoad);
    const Ref<Particles> steam = AddEndless(jet, Steam(), {0, 0.7f});
    const Ref<Collider> zone = Harm::AddZone(jet, BoxShape{{1.2f, 4}, {0, 2}}, 0.04f, "Sound/sizzle");
    // The steam stops at 0.15 seconds and the zone goes at 0.3, so the last puffs have a moment to
    // thin out before the jet becomes harmless.
    turn.Event(ShutTime / 2, [=] { steam->Stop(); }).Enabled(zone, ShutTime, false);
}

/// `jet` is where the steam comes out that it shuts off.
void BuildValve(Ref<Node> valve, std::optional<Vec2> jet) {
    valve->Add<Picture>("Track/Hazards/pipe", DrawOrder::Structures);
    const Ref<Node> wheel = AddPicture(valve, "Track/Hazards/wheel", {0, 1.5f}, DrawOrder::Structures + 1)->node;
    ParticleStyle puff = Steam();
    // Unlike the jet, this puff has an end, and the clip starts it.
    puff.duration = 1.2f;
    const Ref<Particles> relief = Effects::Emitter(valve, puff, {0.9f, 2.5f}, DrawOrder::Props);
    const Ref<AudioSource> hiss = valve->Add<AudioSource>("Sound/steam");
    valve->Add<Collider>(BoxShape{{1.4f, 2.4f}, {0, 1.2f}}, Contact::Trigger);
    valve->Add<Ventil>();
    // Three full turns in 1.4 seconds, slowing towards the end. The clip is held by reference, so
    // the steps added below join this same clip.
    Clip& turn = valve->Add<Animation>()->Define().Angle(wheel, {{0, 0}, {1.4f, -1080, Ease::Out}}).Event(0, [=] {
        relief->Play();
        Settings::Play(hiss);
    });
    if (jet) AddSteamJet(valve->AddChild("Jet", *jet), turn);
}

void Tnt(TrackBuilder& track, const Site& site, Params&) { Stand(track, site, BuildTnt); }
void Saw(TrackBuilder& track, const Site& site, Params&) { Stand(track, site, BuildSaw); }
void Burner(TrackBuilder& track, const Site& site, Params&) { Stand(track, site, BuildBurner); }

/// It "shuts" a jet of steam that far ahead.
void Valve(TrackBuilder& track, const Site& site, Params& params) {
    std::optional<Vec2> jet;
    // Taken relative to the valve, as the jet becomes its child: 20 ahead and 3 higher gives {20,
    // 3}.
    if (params.Has("shuts")) jet = site.At(params.Size("shuts", 0)) - site.At();
    track.KeepClear({site.x - 2, site.x + 2});
    // No angle is passed, as a tilted valve would swing the distant jet off the road.
    track.Place(site.At(), [jet](Ref<Node> valve) { BuildValve(valve, jet); });
}

/// The player's car, passing its sign at any height, calls down "count" meteors; a rival does not.
void Meteors(TrackBuilder& track, const Site& site, Params& params) {
    constexpr float Interval = 0.35f;
    const int count = params.Count("count", 4, 20);
    PlaceWarning(track, site.At(), "meteor");
    track.PlacePermanent(site.At(), [count](Ref<Node> line) {
        // Loads the hazard pictures when the line is built, and not in the middle of the shower.
        Sprite::Preload("Track/Hazards/");
        line->Add<Collider>(BoxShape{{2, 120}}, Contact::Trigger);
        line->Add<Ventil>();
        Clip& shower = line->Add<Animation>()->Define();
        for (int index = 0; index < count; ++index) {
            // Four meteors come at 0, 0.35, 0.7 and 1.05 seconds. The manager is looked up when
            // each event fires, not while the track is being built.
            shower.Event(Interval * float(index), [] { GameManager::instance->GetMeteor(); });
        }
    });
}

void Sign(TrackBuilder& track, const Site& site, Params& params) {
    // Choice gives an index, so the list is kept to turn it back into the name that picks the
    // board's picture.
    const std::vector<std::string_view> dangers{"blast", "fire", "meteor"};
    PlaceWarning(track, site.At(), dangers[size_t(params.Choice("shows", dangers))]);
}

}  // namespace

void PlaceWarning(TrackBuilder& track, Vec2 at, std::string_view danger) {
    // Made before the closure, which runs later, when the text behind `danger` may be gone.
    const Sprite board = "Track/Hazards/sign-" + std::string(danger);
    track.KeepClear({at.x - 1.5f, at.x + 1.5f});
    track.Place(at, [board](Ref<Node> sign) { sign->Add<Picture>(board, DrawOrder::Structures); });
}

void AddTraps(Catalogue& catalogue) {
    catalogue.things.insert(
        {{"tnt", Tnt}, {"saw", Saw}, {"burner", Burner}, {"valve", Valve}, {"meteors", Meteors}, {"sign", Sign}});
}

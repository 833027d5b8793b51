/*
 * Digs a shallow basin into the track and fills it with water that cars splash through. The ground
 * comes first, then the water's rectangle is derived from the shape of the banks, and a permanent
 * node is built from its size. That node holds the trigger, two swaying layers of water and a
 * splash that waits to be played. The rectangle is also returned, in the track's space, so that a
 * caller can place other things by it.
 */
#include "Scenes/Maps/Sections/Pond.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Audio/AudioSource.h"
#include "Scenes/Maps/Catalogue.h"
#include "Scenes/Maps/Landscape.h"
#include "Scenes/Maps/MapLook.h"
#include "Scenes/Templates/Effects.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Tags.h"

namespace {

// How far the water's surface lies beneath the road on either side.
constexpr float BelowBank = 0.2f;

void AddSplash(Ref<Node> pond, Colour tint) {
    const Colour foam = EaseTowards(tint, White, 0.6f);
    const ParticleStyle drops{.sprites = {"Effects/droplet"},
                              .burst = 46,
                              .life = {0.5f, 1},
                              .speed = {6, 17},
                              .size = {0.25f, 0.6f},
                              .direction = 50,
                              .cone = 30,
                              .area = {2.5f, 0.2f},
                              .gravity = {0, -22},
                              .first = foam,
                              .last = foam.WithAlpha(0.4f),
                              .pointsAlongPath = true};
    const ParticleStyle spray{.sprites = {"Effects/puff"},
                              .burst = 12,
                              .life = {0.4f, 0.7f},
                              .speed = {4, 13},
                              .size = {0.6f, 1.1f},
                              .direction = 35,
                              .cone = 25,
                              .area = {3, 0.2f},
                              .gravity = {0, -9},
                              .drag = 2,
                              .growth = 1.8f,
                              .first = foam,
                              .last = foam.WithAlpha(0)};
    const Ref<Node> splash = pond->AddChild("Splash");
    const std::array emitters{Effects::Emitter(splash, spray), Effects::Emitter(splash, drops)};
    const Ref<AudioSource> sound = splash->Add<AudioSource>("Sound/splash");
    // Unlike the waves, this is not set to play on show. The pond has one splash for its whole
    // length, so it is moved to 2 ahead of the car, at the height of the surface, before the
    // emitters start.
    pond->Add<Animation>()->Define().Event(0, [=] {
        splash->SetPosition({CarController::instance->Position().x + 2, pond->Position().y});
        for (const auto& emitter : emitters) emitter->Play();
        Settings::Play(sound);
    });
}

/// The node lies in the middle of the surface.
void BuildWater(Ref<Node> pond, Vec2 size, Colour tint) {
    pond->tag = Tag::Pond;
    pond->Add<Collider>(BoxShape{size, {0, -size.y / 2}}, Contact::Trigger);
    AddSplash(pond, tint);

    // The water reaches into the banks, which hide its ends while the waves sway.
    const float half = size.x / 2 + 1.2f;
    // The ends reach 1.2 into the banks and the sway is 0.6, so at least 0.6 stays covered at
    // either extreme.
    const Surface line{{{-half, 0.12f}, {half, 0.12f}}};
    const auto addWaves = [&](int order, Colour colour, float sway) {
        const Ref<Node> waves = pond->AddChild("Waves");
        AddCurtain(waves, "Track/Tiles/water", line, size.y + 0.5f, order)->colour = colour;
        const Ref<Animation> swell = waves->Add<Animation>();
        // The last key equals the first, so the loop closes without a jump. The two layers get
        // opposite sways and slide against each other.
        swell->Define().X(waves, {{0, -sway}, {1.6f, sway}, {3.2f, -sway}}).Loop();
        swell->playsOnShow = true;
    };
    addWaves(DrawOrder::Structures, tint * Colour::Grey(0.75f), 0.6f);
    addWaves(DrawOrder::Ground - 1, tint.WithAlpha(0.6f), -0.6f);
}

void Pond(TrackBuilder& track, Params& params) {
    LayPond(track, params.Size("length", 30), params.Size("depth", 1.3f));
}

}  // namespace

Rect LayPond(TrackBuilder& track, float length, float depth) {
    const Vec2 start = track.Pen();
    // A bank is 7 times as long as it is deep, unless the pond is too short for two. A length of
    // 30 and a depth of 1.3 give banks of 9.1 and a level bed of 11.8. With a length of 10 the
    // banks are 5 each and the bed has no length.
    const float bank = std::min(length / 2, 7 * depth);
    track.Slope(bank, -depth);
    track.Flat(length - 2 * bank);
    track.Slope(bank, depth);

    // Turns a cosine-shaped bank around to find how far along it the ground has sunk by BelowBank,
    // which is where the water begins. With a bank of 9.1 and a depth of 1.3 that is about 2.3
    // from the edge. The clamp keeps acos within its range when the pond is shallower than
    // BelowBank.
    const float shore = bank * std::acos(1 - 2 * Clamp01(BelowBank / depth)) / Radians(180);
    const Rect water{start + Vec2(shore, -depth), start + Vec2(length - shore, -BelowBank)};
    const Colour tint = MapLook(track.Map())["water"].Tint();
    // {0.5, 1} is the middle of the top edge, the point from which BuildWater hangs its trigger
    // and waves downwards.
    track.PlacePermanent(water.At({0.5f, 1}), [=](Ref<Node> pond) { BuildWater(pond, water.Size(), tint); });
    track.KeepClear({water.min.x, water.max.x});
    return water;
}

void AddPond(Catalogue& catalogue) { catalogue.sections.insert({"pond", Pond}); }

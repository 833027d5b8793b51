/*
 * Builds the two ends of a race as track sections: a level grid under a countdown gantry, and a
 * finish line with fires, a trigger and a long run-out. Each section lays its ground through the
 * pen first, then hands build functions to the track, which get the node they are to fill. Both
 * gantries share the same towers and board, and both keep a clear strip around them.
 */
#include "Engine/Animation/Animation.h"
#include "Scenes/Maps/Catalogue.h"
#include "Scenes/Maps/Landscape.h"
#include "Scenes/Templates/Effects.h"
#include "Scripts/Game/Tags.h"

namespace {

/// The cars stand between 0 and here.
constexpr float GridEnd = 36;
constexpr float HalfGantry = 3.4f, GantryHeight = 5.3f;

void BuildGantry(Ref<Node> gantry, Sprite board) {
    for (const float side : {-1.f, 1.f}) {
        AddPicture(gantry, "Track/Gantry/tower", {side * HalfGantry, 0}, DrawOrder::Structures);
    }
    AddPicture(gantry, board, {0, GantryHeight - 0.9f}, DrawOrder::Structures + 1);
}

/// Its lamps follow the countdown.
void BuildStartGantry(Ref<Node> gantry) {
    constexpr float FirstLamp = 1.5f, LampInterval = 0.5f, Go = 3;
    constexpr Colour Off = Colour::Hex(0x4a3440), Red = Colour::Hex(0xff3b2e), Green = Colour::Hex(0x7dff4a);
    BuildGantry(gantry, "Track/Gantry/start");
    const Ref<Animation> countdown = gantry->Add<Animation>();
    // The lamps sit at x -0.95, 0 and 0.95 and turn red at 1.5, 2 and 2.5. All three turn green
    // together at 3.
    for (const int index : {0, 1, 2}) {
        const Vec2 at{0.95f * float(index - 1), GantryHeight - 0.9f};
        const float lit = FirstLamp + LampInterval * float(index);
        countdown->Define().Tint(AddPicture(gantry, "Track/Gantry/lamp", at, DrawOrder::Structures + 2),
                                 {{0, Off}, {lit, Red, Ease::Jump}, {Go, Green, Ease::Jump}});
    }
    countdown->playsOnShow = true;
}

void BuildFinishGantry(Ref<Node> gantry) {
    BuildGantry(gantry, "Track/Gantry/finish");
    AddBand(gantry, "Track/Tiles/chequers", {{{-HalfGantry, 0}, {HalfGantry, 0}}}, 0.02f, DrawOrder::Ground + 3);
    ParticleStyle fire = Effects::Flames();
    fire.area = {0.4f, 0.1f};
    fire.rate = 22;
    fire.playsOnShow = true;
    for (const float side : {-1.f, 1.f}) {
        const Vec2 top{side * HalfGantry, GantryHeight};
        Effects::Emitter(gantry, fire, top + Vec2(0, 0.6f), DrawOrder::Structures);
        AddPicture(gantry, "Track/Gantry/brazier", top, DrawOrder::Structures + 2);
    }
}

/// It begins a wheel's reach past the line, so that wheel and car arrive together.
void BuildFinishTrigger(Ref<Node> line) {
    // The box is 4 wide with its middle 4 ahead, so it spans x 2 to 6. It rises 80 from the road,
    // which also catches a car that crosses the line in the air.
    line->tag = Tag::BlockFall;
    line->Add<Collider>(BoxShape{{4, 80}, {4, 40}}, Contact::Trigger);
}

void Start(TrackBuilder& track, Params&) {
    constexpr float GantryX = 3;
    // Flat takes a length, not an end: with the pen at -20 this lays 56, and the level ground
    // still stops at 36. The pen has to be short of GridEnd, and at height 0, where the gantry is
    // placed.
    track.Flat(GridEnd - track.Pen().x);
    track.Place({GantryX, 0}, BuildStartGantry);
    track.KeepClear({GantryX - HalfGantry - 1, GantryX + HalfGantry + 1});
}

void Finish(TrackBuilder& track, Params&) {
    constexpr float Straight = 20, RunOut = 150;
    track.Flat(Straight);
    track.MarkFinish();
    // Read between the two level stretches, because the run-out moves the pen on. Gantry, trigger
    // and clear strip all hang on this point.
    const Vec2 line = track.Pen();
    track.Place(line, BuildFinishGantry);
    track.PlacePermanent(line, BuildFinishTrigger);
    track.KeepClear({line.x - HalfGantry - 1, line.x + HalfGantry + 1});
    track.Flat(RunOut);
}

}  // namespace

void AddGantries(Catalogue& catalogue) { catalogue.sections.insert({{"start", Start}, {"finish", Finish}}); }

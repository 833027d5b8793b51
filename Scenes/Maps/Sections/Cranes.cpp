/*
 * Lays stretches of road on which a lever sets off a machine. LayCrane builds what they share:
 * level ground, the lever with its trigger and clip, and a crane tied to that lever. It then calls
 * a rigging function, which adds the parts, emitters and colliders of one machine. Motion goes
 * into the lever's clip for the magnet and the ladle, and into a clip of the crane's own for the
 * wrecker, the press and the hoist. The section functions near the end choose the distances, the
 * kind and the rigging.
 */
#include "Engine/Animation/Animation.h"
#include "Scenes/Maps/Catalogue.h"
#include "Scenes/Maps/Landscape.h"
#include "Scenes/Maps/Sections/Supplies.h"
#include "Scenes/Maps/Sections/Traps.h"
#include "Scenes/Templates/Effects.h"
#include "Scenes/Templates/Harm.h"
#include "Scripts/DynamicObj/Crane.h"
#include "Scripts/Game/Settings.h"

namespace {

constexpr float LeverAt = 3, CraneScale = 1.2f, HookHeight = 5.8f * CraneScale;
constexpr int Frame = DrawOrder::Structures, Load = DrawOrder::Ground - 2;

/// Fills in a crane whose node lies on the road under its load. The clip is the lever's.
using Rigging = std::function<void(Crane& crane, Clip& lever)>;

/// Level ground with a lever, and the machine `run` past the lever.
void LayCrane(TrackBuilder& track, float run, float after, Crane::Kind kind, Rigging rig) {
    // Taken before the ground is laid, as the pen moves on with it. From a pen at 0, a run of 19
    // puts the lever at 3 and the machine at 22.
    const Vec2 place = track.Pen() + Vec2(LeverAt + run, 0);
    track.Flat(LeverAt + run + after);
    // The first stretch keeps the lever clear, the second the machine. The second reaches further
    // back because the tower stands on that side.
    track.KeepClear({place.x - run - 2, place.x - run + 2});
    track.KeepClear({place.x - 9, place.x + 4});
    track.PlacePermanent(place, [=](Ref<Node> site) {
        const Ref<Node> lever = site->AddChild("Lever", {-run, 0});
        const Ref<Node> handle = AddPicture(lever, "Track/Cranes/lever", {0, 0.3f}, DrawOrder::Props)->node;
        // The same angle as the clip's first key, so the handle does not jump when thrown.
        handle->SetLocalAngle(35);
        AddPicture(lever, "Track/Cranes/lever-base", {}, DrawOrder::Props);
        lever->Add<Collider>(BoxShape{{1, 3}, {0, 1.5f}}, Contact::Trigger);
        const Ref<AudioSource> sound = lever->Add<AudioSource>("Sound/lever");
        Clip& thrown = lever->Add<Animation>()->Define();
        thrown.Angle(handle, {{0, 35}, {0.2f, -50, Ease::Back}}).Event(0, [=] {
            Settings::Play(sound);
            Settings::PlayOnce(sound, "Sound/crane");
        });

        const Ref<Crane> crane = site->AddChild("Crane")->Add<Crane>();
        crane->id = kind;
        lever->Add<Lever>()->crane = crane;
        // The handle's curve is already in the clip, so whatever a rig adds to it runs from the
        // same moment.
        rig(*crane, thrown);
    });
}

/// Returns the point that the load hangs from.
Ref<Node> AddTower(const Crane& crane) {
    // The tower is set back by 5.4, and the hook hangs 6.96 above the crane's node, at x = 0.
    AddPicture(crane.node, "Track/Cranes/crane", {-4.5f * CraneScale, 0}, Frame)->node->SetLocalScale(CraneScale);
    return crane.node->AddChild("Hook", {0, HookHeight});
}

/// The clip of a ball or a press, with the dust and the noise of its blow.
Clip& DefineStrike(Crane& crane) {
    ParticleStyle dust = Effects::Dust();
    dust.rate = 0;
    dust.burst = 18;
    dust.direction = 90;
    dust.cone = 85;
    dust.area = {3, 0.2f};
    dust.speed = {3, 8};
    crane.dustCrane = Effects::Emitter(crane.node, dust);
    const Ref<AudioSource> clank = crane.node->Add<AudioSource>("Sound/metal-clank");
    crane.craneAnimation = crane.node->Add<Animation>();
    // The caller goes on with the returned clip. Its curves must reach the blow at StrikeTime too,
    // or the clank comes at the wrong moment.
    return crane.craneAnimation->Define().Event(Crane::StrikeTime, [=] { Settings::Play(clank); });
}

void RigMagnet(Crane& crane, Clip& lever) {
    const Ref<Node> hook = AddTower(crane);
    const Ref<Node> field = AddPicture(hook, "Track/Cranes/field", {0, -1.5f}, Load)->node;
    AddPicture(hook, "Track/Cranes/magnet", {}, Frame + 1);
    field->SetLocalScale({1, 1.4f});
    // Hidden until the lever's clip fades it in; it is gone again at 2.5.
    field->opacity = 0;
    lever.Opacity(field, {{0, 0}, {0.1f, 1}, {0.2f, 0.6f}, {0.3f, 1}, {2, 1}, {2.5f, 0}});

    ParticleStyle bolts = Effects::Sparkles(Colour::Hex(0x5fd0ff), 36);
    bolts.sprites.emplace_back("Ui/Icons/bolt");
    bolts.area = {4, 4};
    bolts.cone = 25;
    crane.craneEffect = Effects::Emitter(crane.node, bolts, {0, 2.5f});
    crane.craneCollider = crane.node->Add<Collider>(BoxShape{{2.4f, 2.2f}, {0, 1.1f}}, Contact::Trigger);
    // No track of the clip switches this trigger on, so that is left to whoever uses
    // `craneCollider`.
    crane.craneCollider->SetEnabled(false);
}

void RigWrecker(Crane& crane, Clip&) {
    constexpr float Raised = -72, Chain = 4.8f;
    const Ref<Node> hook = AddTower(crane);
    hook->SetLocalAngle(Raised);
    hook->SetLocalScale(CraneScale);
    hook->Add<Picture>("Track/Cranes/ball", Frame + 1);
    // The hook's scale counts for the chain as well: 4.8 becomes 5.76, so at angle 0 the middle of
    // the ball is 1.2 above the road.
    crane.craneCollider = Harm::AddSmasher(hook->AddChild("Ball", {0, -Chain}), CircleShape{1.5f});
    // Starts from the raised pose, hangs straight down at StrikeTime and then swings out, less
    // each time.
    const Curve<float> swing{
        {0, Raised}, {Crane::StrikeTime, 0, Ease::In}, {0.8f, 62, Ease::Out}, {1.8f, -40}, {2.8f, 22}, {4, 0}};
    // The smasher is switched off at 1, long before the ball comes to rest at 4.
    DefineStrike(crane).Angle(hook, swing).Enabled(crane.craneCollider, 1, false);
}

/// It is up again before a cruising car arrives.
void RigPress(Crane& crane, Clip&) {
    constexpr float Raised = 4.2f, Top = 6, Dwell = 0.15f, Rise = 0.3f;
    crane.node->Add<Picture>("Track/Cranes/press", Frame + 1);
    const Ref<Node> piston = AddPicture(crane.node, "Track/Cranes/piston", {0, Top}, Frame)->node;
    const Ref<Node> stamp = AddPicture(crane.node, "Track/Cranes/stamp", {0, Raised}, Frame)->node;
    crane.craneCollider = Harm::AddSmasher(stamp->AddChild("Face"), BoxShape{{5, 1}, {0, 0.5f}});
    const Ref<Collider> teeth =
        Harm::AddZone(stamp->AddChild("Teeth"), BoxShape{{3, 1}, {0, 0.8f}}, 0.06f, "Sound/metal-clank");
    // The teeth are on only from the start of the clip until the stamp is up again.
    teeth->SetEnabled(false);
    // All times follow from StrikeTime: the stamp stays down for 0.15 and is up 0.45 after the
    // blow.
    const float down = Crane::StrikeTime, rising = down + Dwell, up = rising + Rise;
    // The piston grows by as much as the stamp falls, from 1 to 5.2 for a fall of 4.2. Both curves
    // use the same times and easing, so that they stay together.
    const Vec2 shortest(1), longest(1, 1 + Raised);
    DefineStrike(crane)
        .Y(stamp, {{0, Raised}, {down, 0, Ease::In}, {rising, 0}, {up, Raised, Ease::Out}})
        .Stretch(piston, {{0, shortest}, {down, longest, Ease::In}, {rising, longest}, {up, shortest, Ease::Out}})
        .Enabled(teeth, 0, true)
        .Enabled(teeth, up, false)
        .Enabled(crane.craneCollider, up, false);
}

void RigHoist(Crane& crane, const Template& box) {
    constexpr float Short = 0.4f, Long = 4.1f, Time = 0.5f;
    const Ref<Node> hook = AddTower(crane);
    const Ref<Node> cable = AddPicture(hook, "Track/Cranes/cable", {}, Frame + 1)->node;
    const Ref<Node> grab = AddPicture(hook, "Track/Cranes/hook", {0, -Short}, Frame + 2)->node;
    cable->SetLocalScale({1, Short});
    // As a child of the grab the cargo rides down with it, and ends 6.96 - 4.1 - 0.9 = 1.96 above
    // the road.
    box(grab->AddChild("Cargo", {0, -0.9f}));
    crane.craneAnimation = crane.node->Add<Animation>();
    // Cable and grab share their keys, so the hook stays at the cable's end.
    crane.craneAnimation->Define()
        .Y(grab, {{0, -Short}, {Time, -Long}})
        .Stretch(cable, {{0, {1, Short}}, {Time, {1, Long}}});
}

/// It drips and tips while the car runs for it.
void RigLadle(Crane& crane, Clip& lever) {
    constexpr Vec2 Spout{1.3f, 5};
    constexpr float Pour = Crane::PourTime, Fall = 0.25f;
    const Ref<Node> hook = AddTower(crane);
    const Ref<Node> ladle = AddPicture(hook, "Track/Cranes/ladle", {0, -1.25f}, Load)->node;
    AddPicture(hook, "Track/Cranes/yoke", {}, Load);
    const Ref<Node> stream = AddPicture(crane.node, "Track/Cranes/stream", Spout, Load - 1)->node;
    const Ref<Node> puddle = AddPicture(crane.node, "Track/Cranes/puddle", {Spout.x, 0}, DrawOrder::Ground + 3)->node;
    // Stream and puddle have no size until their first keys, so neither shows before the pour.
    stream->SetLocalScale({1, 0});
    puddle->SetLocalScale(0);
    // Three steps around PourTime: the ladle has tipped 0.25 before it, the stream comes down in
    // that quarter, and the puddle spreads in the quarter after.
    lever.Angle(ladle, {{0, 0}, {Pour - Fall, -60, Ease::Linear}})
        .Stretch(stream, {{Pour - Fall, {1, 0}}, {Pour, {1, 1}, Ease::In}})
        .Scale(puddle, {{Pour, 0}, {Pour + Fall, 1, Ease::Out}});

    ParticleStyle drips = Harm::Spatter(0.4f), sparks = Effects::Sparks(0);
    drips.rate = 14;
    drips.direction = -90;
    drips.speed = {1, 3};
    sparks.rate = 30;
    sparks.cone = 60;
    sparks.speed = {4, 10};
    crane.craneEffect = Effects::Emitter(crane.node, drips, Spout);
    crane.dustCrane = Effects::Emitter(crane.node, sparks, {Spout.x, 0.1f});
    crane.craneCollider = Harm::AddMelt(crane.node->AddChild("Melt", {Spout.x, 0}), BoxShape{{3, 4}, {0, 2}});
    // As with the magnet, no clip enables this collider.
    crane.craneCollider->SetEnabled(false);
}

void Magnet(TrackBuilder& track, Params& params) {
    LayCrane(track, 19, params.Size("landing", 50), Crane::LiftingField, RigMagnet);
}

void Wrecker(TrackBuilder& track, Params&) {
    // Adds to the shorter run of 15, so the lever comes 7 past the pen.
    track.Flat(4);
    LayCrane(track, 15, 14, Crane::WreckingBall, RigWrecker);
}

void Press(TrackBuilder& track, Params&) { LayCrane(track, 19, 14, Crane::Press, RigPress); }

void Hoist(TrackBuilder& track, Params& params) {
    // The box is read while the section is laid, so its keys count as asked for, and the lambda
    // keeps only the template.
    LayCrane(track, 19, 8, Crane::Hoist, [box = BoxOf(params)](Crane& crane, Clip&) { RigHoist(crane, box); });
}

void Ladle(TrackBuilder& track, Params& params) {
    // The sign must be placed before the pen moves on. It stands 2 into the 5 units of level
    // ground laid next.
    PlaceWarning(track, track.Pen() + Vec2(2, 0), "fire");
    track.Flat(5);
    LayCrane(track, params.Size("run", 46), 12, Crane::Ladle, RigLadle);
}

}  // namespace

void AddCranes(Catalogue& catalogue) {
    catalogue.sections.insert(
        {{"magnet", Magnet}, {"wrecker", Wrecker}, {"press", Press}, {"hoist", Hoist}, {"ladle", Ladle}});
}

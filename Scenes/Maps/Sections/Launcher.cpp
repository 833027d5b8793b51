/*
 * Sets up a roadside launcher that fires three or four rockets at marked spots on the road ahead.
 * The targets are worked out while the track is being laid, since the build function later gets
 * only a node. That function makes the trigger, the turning rack and one tube for each target, and
 * fills the lists that RocketLauncher works with. Each rocket carries the four points of its curve
 * and the function that builds its blast.
 */
#include "Engine/Animation/Animation.h"
#include "Engine/Audio/AudioSource.h"
#include "Scenes/Maps/Catalogue.h"
#include "Scenes/Maps/Landscape.h"
#include "Scenes/Templates/Effects.h"
#include "Scenes/Templates/Harm.h"
#include "Scripts/DynamicObj/BezierMove.h"
#include "Scripts/DynamicObj/RocketLauncher.h"

namespace {

/// A cruising car sees the salvo leave, and the blasts go off just ahead of it. One on nitro drives into them.
constexpr float TriggerBefore = 22, FirstTarget = 26, TargetSpacing = 7, FlightTime = 0.85f, Interval = 0.25f;
constexpr float Elevation = 38;

// The smasher reaches 3 units and the harmful zone only 1.5. Both are switched off after 0.2, so
// that what drives in while the explosion is still fading meets neither.
void BuildBlast(Ref<Node> blast) {
    constexpr float Radius = 3, BlastTime = 0.2f;
    Effects::Explosion(0.75f * Radius)(blast);
    const Ref<Collider> smasher = Harm::AddSmasher(blast, CircleShape{Radius});
    const Ref<Collider> zone = Harm::AddZone(blast->AddChild("Zone"), CircleShape{Radius / 2}, 0.04f, "Sound/hurt");
    const Ref<Animation> fade = blast->Add<Animation>();
    fade->Define().Enabled(smasher, BlastTime, false).Enabled(zone, BlastTime, false);
    fade->playsOnShow = true;
}

/// `target` is in the space of the launcher's node.
void AddTube(RocketLauncher& launcher, Ref<Node> rack, float y, Vec2 target) {
    const Ref<Node> tube = rack->AddChild("Tube", {0.6f, y}), node = tube->AddChild("Rocket");
    node->Add<Picture>("Track/Hazards/rocket", DrawOrder::Structures);
    node->Add<Body>(BodyType::Kinematic);
    node->Add<Collider>(CapsuleShape{{-0.6f, 0}, {0.6f, 0}, 0.2f}, Contact::Trigger);

    const Ref<BezierMove> rocket = node->Add<BezierMove>();
    // It starts switched off and is handed over through the launcher's list, so that it does not
    // set off as soon as it is built.
    rocket->SetEnabled(false);
    rocket->speedStart = 1 / FlightTime;
    rocket->rocketExp = BuildBlast;
    rocket->explosion = Effects::Emitter(node, Effects::Sparks(20));
    // The first two points belong to the tube and turn with the rack, so the rocket leaves along
    // the tube wherever that points. The last two belong to the launcher's node and stay put. P2
    // lies 7 behind and 7 above the target, which makes the rocket come down on it at a slant.
    rocket->P0 = tube;
    rocket->P1 = tube->AddChild("P1", {9, 0});
    rocket->P2 = launcher.node->AddChild("P2", target + Vec2(-7, 7));
    rocket->P3 = launcher.node->AddChild("P3", target + Vec2(0, 0.3f));
    launcher.bezierMove.push_back(rocket);

    ParticleStyle exhaust = Effects::Smoke(White);
    exhaust.rate = 110;
    exhaust.direction = 180;
    exhaust.size = {0.3f, 0.55f};
    exhaust.life = {0.3f, 0.6f};
    exhaust.first = Colour::Hex(0xffc24a);
    // One flame is added for each rocket, so the same index in both lists means the same tube.
    launcher.flame.push_back(Effects::Emitter(node, exhaust, {-0.8f, 0}, DrawOrder::Props));
}

/// The trigger and the targets are in the space of the node, which stands on the road.
void BuildLauncher(Ref<Node> node, float slope, const std::vector<Vec2>& targets) {
    constexpr float TubeSpacing = 0.32f;
    // The box covers x -23 to -21 and reaches 60 above and below the node, so neither a jump nor a
    // slope takes a car past it.
    node->Add<Collider>(BoxShape{{2, 120}, {-TriggerBefore, 0}}, Contact::Trigger);
    const Ref<Node> carriage = AddPicture(node, "Track/Hazards/launcher", {}, DrawOrder::Structures - 1)->node;
    carriage->SetLocalAngle(slope);
    const Ref<Node> rack = AddPicture(carriage, "Track/Hazards/rack", {0.4f, 1.9f}, DrawOrder::Structures + 1)->node;
    // The rack hangs on the carriage, which already leans with the road, so the slope is taken
    // off: on a slope of 10 it turns by 28 and still points 38 above level.
    node->Add<Animation>()->Define().Angle(rack, {{0, 0}, {RocketLauncher::WakeTime, Elevation - slope, Ease::In}});

    const Ref<RocketLauncher> launcher = node->Add<RocketLauncher>();
    launcher->audio = node->Add<AudioSource>();
    launcher->startRL = "Sound/launcher-wake";
    launcher->clip = "Sound/rocket-launch";
    launcher->time = Interval;
    launcher->isFour = targets.size() == 4;
    ParticleStyle dust = Effects::Smoke(Colour::Grey(0.75f));
    dust.area = {3.5f, 0.2f};
    dust.rate = 26;
    dust.duration = 1.4f;
    launcher->dust = Effects::Emitter(node, dust, {-0.6f, 0.2f}, DrawOrder::Structures - 2);
    // Tubes run from the top down, at 0.48, 0.16, -0.16 and -0.48. With three targets the lowest
    // place stays empty.
    for (size_t tube = 0; tube < targets.size(); ++tube) {
        AddTube(*launcher, rack, TubeSpacing * (1.5f - float(tube)), targets[tube]);
        AddPicture(node, "Track/Hazards/target", targets[tube], DrawOrder::Structures);
    }
}

void Launcher(TrackBuilder& track, const Site& site, Params& params) {
    const int rockets = params.Count("rockets", 3, 4);
    if (rockets < 3) params["rockets"].Fail("must be 3 or 4");
    std::vector<Vec2> targets;
    for (int index = 0; index < rockets; ++index) {
        // The targets lie 26, 33, 40 and 47 past the site. Each is put on the laid surface, then
        // made relative to the site, where the node will stand.
        const float x = site.x + FirstTarget + TargetSpacing * float(index);
        targets.push_back(track.Laid().SurfaceAt(x).PointAt(x) - site.At());
    }
    track.KeepClear({site.x - 4, site.x + 4});
    // Hidden halfway through its salvo, it would leave the camera zoomed out.
    track.PlacePermanent(site.At(), [=, slope = site.Angle()](Ref<Node> node) { BuildLauncher(node, slope, targets); });
}

}  // namespace

void AddLauncher(Catalogue& catalogue) { catalogue.things.insert({"launcher", Launcher}); }

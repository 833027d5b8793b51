/*
 * Lays two kinds of bridge over a chasm: a rigid deck on two hinges, and a chain of planks hinged
 * to each other. Both round the wanted length to whole parts, lay the pit and the far side, and
 * then place a lambda that builds the nodes. The pit comes first because its lips fix where the
 * bridge goes. The lambdas copy the numbers, the rock and the road, so they use neither the
 * builder nor the params when they run.
 */
#include "Engine/Physics/Joints.h"
#include "Scenes/Maps/Catalogue.h"
#include "Scenes/Maps/Landscape.h"
#include "Scenes/Maps/Rock.h"
#include "Scenes/Maps/Sections/Crossing.h"
#include "Scenes/Templates/DrawOrder.h"
#include "Scripts/DynamicObj/Bridge.h"
#include "Scripts/DynamicObj/RopeSegment.h"
#include "Scripts/Game/Tags.h"

namespace {

// The order must match the names given to Choice in HookBridge, whose index is cast to this type.
enum class Breaks { Near, Far, Random };

/// A deck of three-unit bays on two hooks, of which one "breaks".
void HookBridge(TrackBuilder& track, Params& params) {
    constexpr float Bay = 3, Thickness = 0.7f, HookInset = 0.5f, Clearance = 0.1f;
    // Rounded to whole bays, at least two: 18 gives 6 bays, 20 gives 7 and so a length of 21, and
    // 2 still gives 6 units.
    const int bays = std::max(2, int(std::round(params.Size("length", 18) / Bay)));
    const float length = Bay * float(bays);
    // Left out, this is near, as Choice then returns 0. For a length of 18 at a pace of 12 the
    // timer is 0.75 for near and 1.5 for the others.
    const auto breaks = Breaks(params.Choice("breaks", {"near", "far", "random"}));
    // A deck that sinks behind the car can still be climbed, so the near hook goes while the car is on it.
    const float timer = (breaks == Breaks::Near ? 0.5f : 1) * length / PaceOf(track, params);
    const Pit pit = LayChasm(track, length);
    LayFarSide(track, params);

    const Vec2 middle = (pit.left + pit.right) / 2.f;
    track.PlacePermanent(middle, [=, rock = Rock(track.Map()), road = track.Laid().road](Ref<Node> site) {
        const Ref<Node> deck = site->AddChild("Bridge");
        // The tread is 0.1 shorter than the chasm, which leaves 0.05 free at either cliff for a
        // body that has to move.
        const Ref<Body> body = AddTread(deck, road, {length - Clearance, Thickness}, BodyType::Dynamic);
        for (int bay = 0; bay < bays; ++bay) {
            // Measured from the middle of the deck: six bays have their centres from -7.5 to 7.5.
            const Vec2 at{Bay * (float(bay) + 0.5f) - length / 2, 0};
            AddPicture(deck, "Track/Rigging/truss", at, DrawOrder::Structures);
            AddPicture(deck, "Track/Rigging/deck", at, DrawOrder::Ground + 2);
        }
        const Ref<Bridge> bridge = deck->Add<Bridge>();
        bridge->fallTimer = timer;
        // Near is the case in which both flags stay false.
        bridge->random = breaks == Breaks::Random;
        bridge->setHook = breaks == Breaks::Far;
        for (const size_t end : {0, 1}) {
            const float side = end == 0 ? -1 : 1;
            const Vec2 at{side * (length / 2 - HookInset), 0};
            AddPicture(site, "Track/Rigging/gallows", at, DrawOrder::Structures + 2)->node->SetLocalScale({-side, 1});
            bridge->hook[end] = AddHolder<HingeJoint>(site, at, body);
            bridge->hook[end]->Add<Picture>("Track/Rigging/hook", DrawOrder::Structures + 1);
            // The dust of the break belongs to the site and stays at the cliff, while the ground
            // dust belongs to the deck and goes down with it.
            bridge->breakDust[end] = rock.AddDust(site, at + Vec2(0, 0.8f), 2, "Sound/rope-snap", "Effects/splinter");
            bridge->groundDust[end] = rock.AddDust(deck, at, 5);
        }
    });
}

/// Planks on ropes, which sag and sway but hold.
void RopeBridge(TrackBuilder& track, Params& params) {
    constexpr float Pitch = 1.5f, Sag = 0.3f, Radius = 0.14f, PlankMass = 500, Approach = 8;
    // On hinges alone the planks would stretch into a ramp before the far cliff, so each also rests on a spring.
    constexpr Suspension Give{.frequency = 1.3f, .damping = 0.3f, .travel = 0.25f};
    // At least four planks: 18 gives 12, while 5 would round to 3 and becomes 4, a length of 6.
    const int planks = std::max(4, int(std::round(params.Size("length", 18) / Pitch)));
    const float length = Pitch * float(planks);
    track.Flat(Approach);
    const Pit pit = DigChasm(track, length);
    LayFarSide(track, params);

    track.PlacePermanent(pit.left, [=, rock = Rock(track.Map()), road = track.Laid().road](Ref<Node> site) {
        // The knots lie on a parabola below the lips. The ends are at -0.14, one radius down, so
        // that the planks' upper sides meet the road; the middle is at -0.44.
        const auto knot = [&](int index) {
            const float share = float(index) / float(planks);
            return Vec2(length * share, -Radius - Sag * 4 * share * (1 - share));
        };
        site->Add<CollisionGroup>();
        Ref<Body> last;
        for (int index = 0; index < planks; ++index) {
            // Here `half` runs along the plank's own x axis. Once the plank is turned to the line
            // between its knots, -half and +half are those knots.
            const Vec2 from = knot(index), to = knot(index + 1), half{glm::distance(from, to) / 2, 0};
            const Ref<Node> plank = site->AddChild("Plank", (from + to) / 2.f);
            plank->SetLocalAngle(AngleOf(to - from));
            plank->tag = Tag::Bridge;
            plank->SetLayer(Layer::Track);
            // The end planks stop short of the cliffs.
            const Vec2 near = index == 0 ? Vec2(2 * Radius, 0) : Vec2(0);
            const Vec2 far = index == planks - 1 ? Vec2(2 * Radius, 0) : Vec2(0);
            plank->Add<Collider>(CapsuleShape{near - half, half - far, Radius}, Contact::Solid, road);
            const Ref<Body> body = plank->Add<Body>(BodyType::Dynamic, PlankMass);
            // Without gravity the planks' own weight adds nothing to the sag they are laid with.
            body->SetGravityScale(0);
            body->SetAngularDamping(6);
            // Joins this plank to the one before and leaves it in `last` for the next; the first
            // gets an empty reference. After the loop `last` is the far plank, which the final
            // hinge holds.
            plank->Add<HingeJoint>(std::exchange(last, body), -half);
            AddHolder<WheelJoint>(site, plank->LocalPosition(), body, Give, Motor());
            plank->Add<RopeSegment>();
            AddPicture(plank, "Track/Rigging/handrail", {}, DrawOrder::Structures);
            AddPicture(plank, "Track/Rigging/plank", {}, DrawOrder::Ground + 2);
            // Planks 0, 4, 8 and so on get a sound, the others an empty clip.
            const AudioClip creak = index % 4 == 0 ? AudioClip("Sound/land") : AudioClip();
            rock.AddDust(plank, {0, -0.3f}, 0.8f, creak, "Effects/splinter");
        }
        AddHolder<HingeJoint>(site, knot(planks), last);
        AddPicture(site, "Track/Rigging/mooring", {}, DrawOrder::Structures + 1);
        AddPicture(site, "Track/Rigging/mooring", {length, 0}, DrawOrder::Structures + 1)->node->SetLocalScale({-1, 1});
    });
}

}  // namespace

void AddBridges(Catalogue& catalogue) {
    catalogue.sections.insert({{"bridge", HookBridge}, {"ropebridge", RopeBridge}});
}

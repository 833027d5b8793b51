/*
 * Assembles the physical car that the player and the rivals share, and returns handles to its
 * parts for their builders to wire up. The car node gets a body and a hull, each wheel gets a body
 * of its own on a sprung, motorised joint, and two small weights are welded on for balancing and
 * nitro. Pictures come next and are moved onto the wheel bodies, followed by effects, launcher,
 * ram sensor and engine sound. The shape helpers at the end measure from the hull and the road, so
 * that triggers fit whichever look is loaded.
 */
#include "Scenes/Templates/Cars/CarRig.h"

#include <limits>

#include "Engine/Animation/Animation.h"
#include "Scenes/Templates/Effects.h"
#include "Scripts/Car/Chassis.h"
#include "Scripts/Game/Tags.h"

namespace {

/// Nitro sets the velocity of `balanceGas` outright, so only a very light body keeps that a nudge.
constexpr float BalanceMass = 1, NitroMass = 10;
constexpr float HullFriction = 0.2f;
constexpr size_t MostMotors = 3;

Ref<Body> AddBody(Ref<Node> node, float mass) {
    const Ref<Body> body = node->Add<Body>(BodyType::Dynamic, mass);
    body->SetGravityScale(DryGravity);
    body->SetMaySleep(false);
    return body;
}

// The weight is a body of its own on a child node, welded to the car, so that a push on it acts on
// the car at `at` and not at the car's centre of mass.
Ref<Body> AddWeight(Ref<Body> car, std::string name, Vec2 at, float mass) {
    const Ref<Body> weight = AddBody(car->node->AddChild(std::move(name), at), mass);
    weight->node->Add<WeldJoint>(car);
    return weight;
}

Ref<Body> AddWheel(Ref<Node> car, Vec2 hub, const RigStats& stats, const CarSide& side) {
    const Ref<Node> node = car->AddChild("Wheel", hub);
    node->tag = side.wheelTag;
    node->SetLayer(side.wheelLayer);
    node->z = -0.1f;

    // The table gives the mass of all wheels together: 60 over three wheels makes 20 each.
    const size_t count = stats.look.wheels.size();
    const Ref<Body> wheel = AddBody(node, stats.wheelMass / float(count));
    node->Add<Collider>(CircleShape{stats.look.wheelRadius}, Contact::Solid,
                        std::make_shared<PhysicsMaterial>(stats.wheelFriction));
    car->Add<WheelJoint>(wheel, stats.suspension, Motor{0, stats.torque / float(std::min(count, MostMotors))});
    return wheel;
}

ParticleStyle NitroFlame() {
    return {.sprites = {"Effects/nitro-flame"},
            .burst = 1,
            .rate = 45,
            .life = {0.06f, 0.09f},
            .size = {2.4f, 3.4f},
            .angle = {-3, 3},
            .growth = 1.2f,
            .last = White.WithAlpha(0.3f),
            .followsNode = true};
}

void AddEffects(CarRig& rig, Ref<Node> car, const CarLook& look, int order) {
    // The back edge of the rear tyre, 0.2 above the road. With a radius of 0.4 and hubs at y -0.3
    // the ride height is 0.7, so the dust starts at y -0.5.
    const Vec2 behindRearTyre(look.wheels[1].x - look.wheelRadius, 0.2f - look.RideHeight());
    rig.dust = Effects::Emitter(car, Effects::Dust(), behindRearTyre, order - 1);
    rig.dust->colour = Colour::Hex(0xfbe6c4);
    // Its rate follows the speed, and it must go on playing through a rate of 0.
    rig.dust->style.duration = std::numeric_limits<float>::infinity();
    rig.nitroFlame = Effects::Emitter(car, NitroFlame(), look.nozzle, order - 1);
    rig.smokeLight = Effects::Emitter(car, Effects::Smoke(Colour::Grey(0.85f, 0.7f)), look.engine, order + 1);
    rig.smokeDark = Effects::Emitter(car, Effects::Smoke(Colour::Grey(0.16f, 0.9f)), look.engine, order + 1);

    const Rect hull = look.Bounds();
    ParticleStyle flames = Effects::Flames();
    flames.area.x = hull.Size().x * 0.7f;
    rig.flames = Effects::Emitter(car, flames, hull.At({0.5f, 0.65f}), order + 2);
}

void SpinSaw(Ref<Node> blade) {
    const Ref<Animation> spin = blade->Add<Animation>();
    spin->playsOnShow = true;
    // A full turn at a steady pace ends at the angle where it began, so the loop shows no jerk.
    spin->Define().Angle(blade, {{0, 0}, {0.35f, -360, Ease::Linear}}).Loop();
}

}  // namespace

CarRig BuildRig(Ref<Node> car, const RigStats& stats, const CarSide& side) {
    const CarLook& look = stats.look;
    car->tag = side.bodyTag;
    car->SetLayer(side.bodyLayer);

    CarRig rig;
    rig.body = AddBody(car, stats.bodyMass);
    rig.body->SetAngularDamping(1);
    car->Add<Collider>(PolygonShape{look.hull}, Contact::Solid, std::make_shared<PhysicsMaterial>(HullFriction));
    // The wheels must be added before any other child, because CarRig promises that they come
    // first.
    for (const Vec2 hub : look.wheels) rig.wheels.push_back(AddWheel(car, hub, stats, side));

    const Vec2 betweenAxles(0, look.wheels.front().y);
    rig.balanceGas = AddWeight(rig.body, "BalanceGas", betweenAxles, BalanceMass);
    rig.nitro = AddWeight(rig.body, "Nitro", betweenAxles, NitroMass);

    rig.dress = Dress(car, look, side.drawOrder);
    // Dress puts the wheel pictures below the car; here each moves to its own wheel body, to turn
    // and bounce with it. Both lists follow the order of look.wheels, so one index serves for the
    // two.
    for (size_t index = 0; index < rig.wheels.size(); ++index) {
        rig.dress.wheels[index]->node->SetParent(rig.wheels[index]->node);
    }
    if (rig.dress.sawBlade) SpinSaw(rig.dress.sawBlade);
    AddEffects(rig, car, look, side.drawOrder);

    rig.launcher = car->AddChild("Launcher", look.launcher);
    rig.ramSensor = AddTrigger(car, "RamSensor", Outline(look, 0.15f));
    rig.ramSensor->SetLayer(Layer::Ram);

    rig.engine = car->Add<AudioSource>(stats.engineSound);
    // The loop starts with the car but at no volume, so it stays silent until the volume is
    // raised.
    rig.engine->volume = 0;
    rig.engine->loops = rig.engine->playsOnShow = true;
    return rig;
}

Ref<Node> AddTrigger(Ref<Node> parent, std::string name, Shape shape, std::string_view tag) {
    const Ref<Node> node = parent->AddChild(std::move(name));
    node->tag = tag;
    node->Add<Collider>(std::move(shape), Contact::Trigger);
    return node;
}

BoxShape Outline(const CarLook& look, float margin) {
    const Rect hull = look.Bounds();
    // The car's origin stands RideHeight above the road, so the road lies at minus that height. A
    // hull from x -1.5 to 1.8 with a margin of 0.15 gives a box 3.6 wide, centred on x 0.15.
    const Rect outline{{hull.min.x - margin, -look.RideHeight()}, {hull.max.x + margin, hull.max.y}};
    return {outline.Size(), outline.Centre()};
}

BoxShape Wake(const CarLook& look) {
    constexpr Vec2 Size{4, 4};
    // Leaves a gap of one unit behind the tail: with the hull starting at x -2, the box is centred
    // on -5 and covers -7 to -3.
    return {Size, {look.Bounds().min.x - Size.x / 2 - 1, 0}};
}

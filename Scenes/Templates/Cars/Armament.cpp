/*
 * Gives the player's car its working parts as child nodes: trigger sensors for weapon, saw and
 * magnet, and emitters for pickups. `AddArmament` adds them in turn, and `carId` alone decides
 * whether the weapon burns, launches bombs or shoots. The car's node and `carEffect` must be set
 * beforehand, and `saw` too if the look has a saw blade.
 */
#include "Scenes/Templates/Cars/Armament.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Physics/Collider.h"
#include "Scenes/Templates/Effects.h"
#include "Scenes/Templates/Pickups.h"
#include "Scripts/Car/Projectile.h"
#include "Scripts/Car/Saw.h"
#include "Scripts/Car/Weapon.h"
#include "Scripts/DynamicObj/DistanceObj.h"
#include "Scripts/Effects/ExtraBonus.h"
#include "Scripts/Game/Tags.h"

namespace {

/// From the muzzle. The flame needs a fifth of a second to kill, in which a car covers four units or more.
constexpr float GunReach = 7, FlameReach = 8, BombReach = 10;
// Measured from the centre of the car's bounds, not from its origin.
constexpr float MagnetRadius = 3;

// `at` is in the parent's coordinates. The sensor starts in the Reach layer, which a caller may
// change afterwards, as the saw's edge does.
Ref<Node> AddSensor(Ref<Node> parent, std::string name, Vec2 at, Shape shape) {
    const auto sensor = parent->AddChild(std::move(name), at);
    sensor->SetLayer(Layer::Reach);
    sensor->Add<Collider>(std::move(shape), Contact::Trigger);
    return sensor;
}

/// `hasTracer` draws the bullet's way to about where the zombie stands.
Ref<Animation> AddFlash(Ref<Node> muzzle, bool hasTracer) {
    const auto flash = muzzle->AddChild("Flash");
    flash->Add<Picture>("Effects/muzzle-flash", DrawOrder::Effects);
    flash->opacity = 0;
    // The animation sits on the muzzle, so that one clip drives both the flash and the tracer.
    // Both have no opacity until it plays.
    const auto animation = muzzle->Add<Animation>();
    Clip& clip = animation->Define()
                     .Scale(flash, {{0, 1.3f}, {0.05f, 0.8f}, {0.08f, 1.1f}, {0.14f, 0.4f}})
                     .Opacity(flash, {{0, 1}, {0.14f, 0, Ease::Jump}});
    if (!hasTracer) return animation;

    // At (5.5, -0.6), a little short of the gun's reach and slightly downwards. The tracer runs
    // from 45 to 90 percent of the way there in 0.07 seconds.
    const Vec2 mark(GunReach - 1.5f, -0.6f);
    const auto tracer = muzzle->AddChild("Tracer");
    tracer->Add<Picture>("Effects/streak", DrawOrder::Effects)->colour = Colour::Hex(0xfff0a0);
    tracer->SetLocalAngle(AngleOf(mark));
    tracer->SetLocalScale({2, 1.6f});
    tracer->opacity = 0;
    clip.Position(tracer, {{0, mark * 0.45f}, {0.07f, mark * 0.9f, Ease::Linear}})
        .Opacity(tracer, {{0.04f, 1}, {0.1f, 0}});
    return animation;
}

// Speeds of 15 to 20 over lives of 0.3 to 0.42 seconds carry the flames 4.5 to 8.4 units, which
// fits `FlameReach`.
ParticleStyle Jet() {
    return {.sprites = {"Effects/fireball"},
            .rate = 90,
            .life = {0.3f, 0.42f},
            .speed = {15, 20},
            .size = {0.3f, 0.45f},
            .angle = {0, 360},
            .spin = {-300, 300},
            .direction = -7,
            .cone = 4,
            .growth = 4.5f,
            .last = {1, 0.5f, 0.3f, 0.25f},
            .followsNode = true};
}

void BuildBomb(Ref<Node> bomb) {
    bomb->SetLayer(Layer::Reach);
    // A kinematic body is not moved by gravity or collisions, so the flight is left to Projectile.
    bomb->Add<Body>(BodyType::Kinematic);
    bomb->Add<Collider>(CircleShape{0.3f}, Contact::Trigger);
    bomb->Add<Picture>("Pickups/bomb", DrawOrder::Effects + 1);
    bomb->Add<Projectile>()->explosionGL = Effects::Explosion(1.6f);
    ParticleStyle trail = Effects::Smoke(White);
    trail.rate = 220;
    trail.playsOnShow = true;
    Effects::Emitter(bomb, trail, {-0.4f, 0});
}

Ref<Weapon> AddWeapon(Ref<Node> car, const CarLook& look, int carId) {
    const bool burns = carId == Weapon::FlamethrowerCar, bombs = carId == Weapon::BombLauncherCar;
    const float reach = burns ? FlameReach : bombs ? BombReach : GunReach;
    // The box is pushed forward by half its length, so that it begins at the muzzle: for a gun it
    // spans 0 to 7 ahead, and from 2.6 below to 1 above.
    const auto weapon =
        AddSensor(car, "Weapon", look.muzzle, BoxShape{{reach, 3.6f}, {reach / 2, -0.8f}})->Add<Weapon>();
    // One node is both where shots start and what carries their sound and effect.
    const auto muzzle = weapon->startPoint = weapon->gunShot = weapon->node->AddChild("Muzzle");
    // Only the flame's sound loops; the other two play once for a shot.
    muzzle->Add<AudioSource>(burns ? "Sound/flame" : bombs ? "Sound/bomb-launch" : "Sound/gunshot")->loops = burns;
    if (burns) {
        muzzle->Add<Particles>(Jet(), DrawOrder::Effects);
    } else {
        // The bomb launcher flashes without a tracer. The flamethrower has particles instead, and
        // its `gunShotAnima` stays unset.
        weapon->gunShotAnima = AddFlash(muzzle, !bombs);
    }
    // This is the function that builds a bomb, not a finished bomb.
    if (bombs) weapon->projectile = BuildBomb;
    return weapon;
}

void AddSawEdge(const CarController& car, const Mount& blade) {
    // The radius grows with the blade: a scale of 1.2 gives 0.66.
    const auto edge = AddSensor(car.saw, "SawEdge", {}, CircleShape{0.55f * blade.scale});
    // `blade.at` is in the car's coordinates while the edge hangs under the saw, so it goes
    // through world space. Passing it to `AddSensor` would add the saw's own offset.
    edge->SetPosition(car.node->ToWorld() * blade.at);
    edge->tag = Tag::Saw;
    // Replaces the Reach layer that `AddSensor` has set.
    edge->SetLayer(Layer::Saw);
    edge->Add<Saw>()->step = -0.1f;
    const auto sound = edge->Add<AudioSource>("Sound/saw");
    sound->loops = sound->playsOnShow = true;
}

/// Icons that spring from the car.
ParticleStyle Flourish(const Pickups::Emblem& emblem, int count) {
    // Starts from the sparkles and overrides what differs, so fields not set here keep the values
    // of `Effects::Sparkles`.
    ParticleStyle style = Effects::Sparkles(White, count);
    style.sprites = {emblem.icon, "Effects/sparkle"};
    style.life = {0.55f, 0.8f};
    style.size = {0.6f, 0.95f};
    style.speed = {5, 10};
    style.spin = {-90, 90};
    style.cone = 75;
    style.growth = 0.4f;
    style.last = White.WithAlpha(0.3f);
    style.followsNode = true;
    return style;
}

/// Rings that pulse about the car while a bonus runs.
ParticleStyle Aura(const Pickups::Emblem& emblem) {
    ParticleStyle style = Effects::Ring(emblem.colour, 6.2f);
    // At 2.5 rings a second, each living 0.8 seconds, about two are visible at a time.
    style.rate = 2.5f;
    style.life = {0.8f, 0.8f};
    style.size = {4.2f, 4.2f};
    style.growth = 1.45f;
    style.followsNode = true;
    return style;
}

void AddPickupEffects(Ref<Node> carEffect) {
    const auto boxes = carEffect->AddChild("BoxPickups");
    // `Random` is the last id and has an emblem too, hence `<=`. Emitters are added in order of
    // id, and below in order of kind; nothing else set here tells them apart, so keep the order.
    for (int id = 0; id <= BoxId::Random; ++id) Effects::Emitter(boxes, Flourish(Pickups::OfBox(id), 14));
    const auto parts = carEffect->AddChild("PartPickups"), bonuses = carEffect->AddChild("RunningBonuses");
    for (int kind = 0; kind < ExtraBonusKind::Count; ++kind) {
        Effects::Emitter(parts, Flourish(Pickups::OfBonus(kind), 6));
        // Drawn one step beneath the car, so that the rings pass behind it.
        Effects::Emitter(bonuses, Aura(Pickups::OfBonus(kind)), {}, DrawOrder::Car - 1);
    }
}

}  // namespace

void AddArmament(CarController& car, const CarLook& look, Ref<Node> weaponModel, int carId) {
    AddWeapon(car.node, look, carId)->model = weaponModel;
    // A look without a saw blade gets no edge, and `car.saw` is then not touched.
    if (look.sawBlade) AddSawEdge(car, *look.sawBlade);
    const auto magnet = AddSensor(car.node, "Magnet", look.Bounds().Centre(), CircleShape{MagnetRadius});
    magnet->tag = Tag::Magnet;
    magnet->Add<Magnet>();
    AddPickupEffects(car.carEffect);
}

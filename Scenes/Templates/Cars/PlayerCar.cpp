/*
 * Builds the player's car on top of the shared rig. The stats are loaded first and shape the rig;
 * then sensors, ram, nitro and shield are added to it, and the CarController receives handles to
 * the parts together with the figures it drives by. The upgrades component comes after the
 * controller, whose save manager it shares, and is wired to the pictures that purchases reveal.
 * The armament goes on last, once the controller is filled in.
 */
#include "Engine/Animation/Animation.h"
#include "Scenes/Templates/Cars/Armament.h"
#include "Scenes/Templates/Cars/Arms.h"
#include "Scenes/Templates/Cars/CarRig.h"
#include "Scenes/Templates/Cars/Cars.h"
#include "Scenes/Templates/Effects.h"
#include "Scripts/Car/Boost.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/CarDetect.h"
#include "Scripts/Car/Mine.h"
#include "Scripts/Car/RivalCollis.h"
#include "Scripts/Car/Wheels.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Menu/Garage/CarComponent.h"
#include "Scripts/Menu/Garage/ModDetails.h"

namespace {

// The player's body and wheels carry the same tag and are told apart by layer alone, unlike those
// of a rival.
constexpr CarSide PlayerSide{Tag::Car, Tag::Car, Layer::CarBody, Layer::CarWheels, DrawOrder::Car + 2};

void AddSensors(Ref<Node> car, const CarRig& rig, const CarLook& look) {
    // Wider than the tyre, so that a small hop does not count as a jump.
    const CircleShape roadSensor{look.wheelRadius + 0.3f};
    // Wheel 0 is the front and wheel 1 the rear, an order set by the look file. Wheels between
    // them get neither a script nor a road sensor.
    rig.wheels[0]->node->Add<FrontWheel>();
    rig.wheels[1]->node->Add<BackWheel>();
    for (const size_t wheel : {0, 1}) AddTrigger(rig.wheels[wheel]->node, "Sensor", roadSensor);

    AddTrigger(car, "RocketTarget", RocketTarget, Tag::CarRock);
    AddTrigger(car, "MineTrigger", Wake(look))->Add<MineManager>();
    const Ref<Node> detector = AddTrigger(car, "CarDetect", CircleShape{1});
    detector->SetLayer(Layer::Patterns);
    detector->Add<CarDetect>();
}

void AddRam(Ref<Node> sensor) {
    const Ref<RivalCollis> ram = sensor->Add<RivalCollis>();
    ram->taranCar = sensor->Add<AudioSource>("Sound/ram");
    ram->sparks = sensor->AddChild("Sparks");
    // Each style is taken by value, because the items of a braced list are constant and
    // followsNode has to be set. Both emitters hang below the one `sparks` node, which stands for
    // the pair.
    for (ParticleStyle style : {Effects::Sparks(14), Effects::Impact(1.9f)}) {
        style.followsNode = true;
        Effects::Emitter(ram->sparks, style);
    }
}

// Nitro lives on the weight that BuildRig welded to the car, so that its push reaches the car
// through the weld. The flame was made with the rig and is only handed over here.
Ref<Boost> AddNitro(const CarRig& rig, int thrust) {
    const Ref<Node> node = rig.nitro->node;
    node->Add<Collider>(CircleShape{0.2f}, Contact::Trigger);
    const Ref<Boost> nitro = node->Add<Boost>();
    nitro->boost = thrust;
    nitro->boostFlame = rig.nitroFlame;
    nitro->boostSound = node->Add<AudioSource>("Sound/nitro");
    nitro->boostSound->loops = true;
    return nitro;
}

Ref<Node> AddShield(Ref<Node> car, const CarLook& look) {
    const BoxShape outline = Outline(look, 0);
    const Ref<Node> shield = car->AddChild("Shield", outline.centre);
    // The shield waits hidden. Its sound and animation both play on show, so activating the node
    // is enough to start them.
    shield->SetActive(false);
    shield->Add<Picture>("Effects/bubble", DrawOrder::Effects);
    shield->Add<AudioSource>("Sound/shield")->playsOnShow = true;

    // The scale follows the hull's width, as the margin is 0: a hull 3.8 wide gives a scale of 1,
    // and one 5.7 wide gives 1.5.
    const float size = outline.size.x / 3.8f;
    const Ref<Animation> shimmer = shield->Add<Animation>();
    shimmer->playsOnShow = true;
    // The bubble springs up to full size in 0.3 seconds and passes to the shimmer, which swells by
    // 4 percent and returns to the size it began with, so that the loop joins without a step.
    shimmer->Define().Scale(shield, {{0, 0.3f}, {0.3f, size, Ease::Back}}).Then("Shimmer");
    shimmer->Define("Shimmer").Scale(shield, {{0, size}, {0.4f, size * 1.04f}, {0.8f, size}}).Loop();
    return shield;
}

// Several names change on the way: `nitro` becomes `boost` and `nitroBurn` becomes `boostCons`.
// The thrust is absent because AddNitro takes it.
void ApplyStats(CarController& controller, const CarStats& stats) {
    controller.damage = stats.damage;
    controller.rivalDamage = stats.rivalDamage;
    controller.maxSpeed = stats.maxSpeed;
    controller.maxHealth = stats.health;
    controller.boost = stats.nitro;
    controller.boostCons = stats.nitroBurn;
    controller.maxRocket = stats.rockets;
}

void WireRig(CarController& controller, const CarRig& rig, const CarLook& look) {
    controller.rb = rig.body;
    controller.wheelF = rig.wheels[0];
    controller.balanceGas = rig.balanceGas;
    controller.carColor = rig.dress.body;
    controller.colors = Paints(look.body);
    controller.specWheel = rig.dress.paintedWheel;
    // Paints are listed only when the model has a painted wheel, since look.frontWheel is empty on
    // the others.
    if (controller.specWheel) controller.specWheels = Paints(look.frontWheel);
    controller.saw = rig.dress.saw;
    controller.mods = rig.dress.mods;
    controller.dust = rig.dust;
    controller.smokeLight = rig.smokeLight;
    controller.smokeDark = rig.smokeDark;
    controller.flameDestroy = rig.flames;
    controller.carSound = rig.engine;
    controller.srp = rig.launcher;
}

}  // namespace

void BuildPlayerCar(Ref<Node> car, int carID, const Managers& managers) {
    const CarStats stats = CarStats::Load(carID);
    car->Add<CollisionGroup>();
    const CarRig rig = BuildRig(car, stats, PlayerSide);
    // Keeps the front wheel's x and rotation fixed and leaves y free for the springs. The rear
    // wheel is not held here, whereas a rival has both held.
    rig.wheels[0]->SetConstraints(HeldOnGrid);
    AddSensors(car, rig, stats.look);
    AddRam(rig.ramSensor);

    const Ref<CarController> controller = car->Add<CarController>();
    ApplyStats(*controller, stats);
    WireRig(*controller, rig, stats.look);
    controller->carBoost = AddNitro(rig, stats.nitroThrust);
    controller->shield = AddShield(car, stats.look);
    controller->carEffect = car->AddChild("CarEffect");
    controller->rocket = RocketTemplate(false);
    controller->mine = MineTemplate(false);
    // A mask with the single bit of the track layer: layer 3 would give 8.
    controller->mapLayer = 1u << Layer::Track;
    controller->causeVictory = Text("car.victory");
    controller->causeDefeat = Text("car.defeat");
    controller->cardesText = Text("car.destroyed");
    controller->saveLoadManager = managers.Get<SaveLoadManager>();
    controller->modDetails = managers.Get<ModDetails>();

    const Ref<CarComponent> upgrades = car->Add<CarComponent>();
    upgrades->carID = carID;
    upgrades->saveLoadManager = controller->saveLoadManager;
    rig.dress.Wire(*upgrades, stats.look);

    AddArmament(*controller, stats.look, rig.dress.weapon, carID);
}

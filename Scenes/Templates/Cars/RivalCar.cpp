/*
 * Builds a rival or a boss on the same rig as the player's car, with an AI in place of the
 * controller. The AI is created right after the rig, because the wheel scripts, the ram sensor and
 * the nitro all point back to it. Its figures and parts are filled in before the health bar, the
 * contact shapes and the nitro are added. Bosses go on to receive rockets, mines and the trigger
 * behind the car; ordinary rivals stop short of that.
 */
#include "Engine/Animation/Animation.h"
#include "Engine/Ui/Image.h"
#include "Scenes/Templates/Cars/Arms.h"
#include "Scenes/Templates/Cars/CarRig.h"
#include "Scenes/Templates/Cars/Cars.h"
#include "Scenes/Templates/Effects.h"
#include "Scripts/Car/Mine.h"
#include "Scripts/Game/Tags.h"
#include "Scripts/Rivals/BoostRival.h"
#include "Scripts/Rivals/RivalOutrun.h"
#include "Scripts/Rivals/WheelRival.h"

namespace {

constexpr CarSide RivalSide{Tag::Rival, Tag::WheelRival, Layer::RivalBody, Layer::RivalWheels, DrawOrder::Rivals + 2};

// The two wheel scripts know the AI and each other, so both must exist before the links are set.
void AddWheelSensors(const CarRig& rig, Ref<AI> ai) {
    const Ref<WheelRival> front = rig.wheels[0]->node->Add<FrontWheelRival>();
    const Ref<WheelRival> back = rig.wheels[1]->node->Add<BackWheelRival>();
    front->rival = back->rival = ai;
    front->otherWheel = back;
    back->otherWheel = front;
    // Both wheels are held until something releases them, so the car can settle on its springs
    // without rolling off.
    for (const size_t wheel : {0, 1}) rig.wheels[wheel]->SetConstraints(HeldOnGrid);
}

/// The shapes by which rockets, hazards and crates know a rival.
void AddTargets(Ref<Node> car, const CarLook& look) {
    AddTrigger(car, "DamagePoint", RocketTarget, Tag::DamagePoint);
    AddTrigger(car, "HazardTarget", Outline(look, 0), Tag::RivalCar);

    // Bumpers are solid shapes on the body's layer. They have no friction, so that a touching car
    // slides along them, and a bounce of 0.6 that throws it back.
    const auto addBumper = [&](std::string_view tag, Shape shape) {
        constexpr float Bounce = 0.6f;
        const Ref<Node> node = car->AddChild("Bumper");
        node->tag = tag;
        node->SetLayer(Layer::RivalBody);
        node->Add<Collider>(std::move(shape), Contact::Solid, std::make_shared<PhysicsMaterial>(0.f, Bounce));
    };
    const Rect hull = look.Bounds();
    // The box is 0.3 wide and centred 0.1 behind the nose, so it juts out by 0.05: a hull ending
    // at x 1.8 has its bumper from 1.55 to 1.85.
    addBumper(Tag::TaranRival, BoxShape{{0.3f, 0.5f}, {hull.max.x - 0.1f, 0.3f}});
    // The rear one overhangs, which keeps the nose of a pushing car down.
    addBumper(Tag::BodyRival, CapsuleShape{{hull.min.x + 0.5f, -0.2f}, {hull.min.x + 0.1f, 0.7f}, 0.15f});
}

/// The sensor keeps drawing back from the tail, so that a car that stays on the bumper lands blow after blow.
void AddRamSensor(Ref<Node> sensor, Ref<AI> ai) {
    constexpr float Beat = 0.25f, Reach = 0, DrawnBack = 0.55f;
    sensor->Add<RivalOutrun>()->ai = ai;
    const Ref<Animation> beat = sensor->Add<Animation>();
    beat->playsOnShow = true;
    // Forward is positive x, so 0.55 moves the sensor towards the nose and its rear edge away from
    // a pursuer. The full cycle takes two beats, or half a second.
    beat->Define().X(sensor, {{0, Reach}, {Beat, DrawnBack, Ease::Jump}, {2 * Beat, Reach, Ease::Jump}}).Loop();
}

void AddHealthBar(AI& ai, const CarLook& look) {
    constexpr int Order = DrawOrder::Effects + 5;
    ai.sliderHealth = ai.node->AddChild("HealthBar");
    const Ref<Node> bar = ai.sliderHealth->AddChild("Bar", {0.1f, look.Bounds().max.y + 0.75f});
    // Reads isBoss, so the caller must set that on the AI beforehand.
    bar->SetLocalScale(ai.isBoss ? 1.4f : 0.9f);
    bar->Add<Picture>("Cars/Arms/health-bar", Order);

    const Sprite health = "Cars/Arms/health";
    const Ref<Node> fill = bar->AddChild("Fill", {0.08f, 0});
    // The fill is a UI image laid out in pixels, the size of its sprite. Dividing by PixelsPerUnit
    // brings it to the world units of the bar around it.
    fill->SetLocalScale(1 / PixelsPerUnit);
    fill->layout = Layout{health.Size()};
    ai.healthFill = fill->Add<Image>(health);
    ai.healthFill->order = Order;
    bar->AddChild("Badge", {-0.92f, 0})->Add<Picture>("Cars/Arms/health-badge", Order);
}

/// Blue sparks crawl over a rival whose engine a rocket has jammed.
Ref<Node> AddSlowEffect(Ref<Node> car, const CarLook& look) {
    const BoxShape outline = Outline(look, 0);
    ParticleStyle sparks = Effects::Sparkles(Colour::Hex(0x5fd0ff), 8);
    sparks.sprites.emplace_back("Ui/Icons/bolt");
    sparks.rate = 22;
    sparks.speed = {0.5f, 2};
    sparks.area = outline.size * 0.8f;
    // Hidden until the AI's `slowEffect` is activated; playing on show makes the sparks start
    // then, and following the node keeps them on the moving car.
    sparks.followsNode = sparks.playsOnShow = true;
    const Ref<Node> effect = Effects::Emitter(car, sparks, outline.centre)->node;
    effect->SetActive(false);
    return effect;
}

void DressUp(AI& ai, const CarDress& dress, const CarLook& look, int wheelLevel) {
    ai.carColor = dress.body;
    ai.carColors = Paints(look.body);
    ai.carSpecWheel = dress.paintedWheel;
    if (ai.carSpecWheel) ai.specWheels = Paints(look.frontWheel);
    // Rams start hidden. A rival shows its first one if the model has it, and the second is left
    // as it was.
    if (dress.rams[0]) dress.rams[0]->SetActive(true);
    for (const Ref<Picture>& wheel : dress.wheels) {
        // The painted wheel keeps its own picture. For the others `at` throws when the level has
        // no sprite: a boss with a single entry accepts level 0 and nothing else, and a negative
        // level turns into a huge index and throws too.
        if (wheel != dress.paintedWheel) wheel->sprite = look.wheelSprites.at(size_t(wheelLevel));
    }
}

void WireRig(AI& ai, const CarRig& rig) {
    ai.rb = rig.body;
    ai.wheelF = rig.wheels[0];
    ai.balanceGas = rig.balanceGas;
    ai.srp = rig.launcher;
    ai.dust = rig.dust;
    ai.smokeLight = rig.smokeLight;
    ai.smokeDark = rig.smokeDark;
    ai.flameDestroy = rig.flames;
    ai.carSound = rig.engine;
    // It sounds the same near and far, so it must never compete with the player's own.
    ai.carSound->gain = 0.1f;
}

}  // namespace

void BuildRival(Ref<Node> car, const RivalStats& stats, int wheelLevel) {
    const CarRig rig = BuildRig(car, stats, RivalSide);
    const Ref<AI> ai = car->Add<AI>();
    // Set first, because the health bar is sized by it further down.
    ai->isBoss = stats.isBoss;
    ai->damCor = stats.damCor;
    ai->maxSpeed = stats.maxSpeed;
    ai->maxHealth = stats.health;
    ai->rivalKill = car->Add<AudioSource>("Sound/rival-wreck");
    ai->slowEffect = AddSlowEffect(car, stats.look);
    WireRig(*ai, rig);
    DressUp(*ai, rig.dress, stats.look, wheelLevel);
    AddHealthBar(*ai, stats.look);
    AddWheelSensors(rig, ai);
    AddTargets(car, stats.look);
    AddRamSensor(rig.ramSensor, ai);

    // Like the player's nitro, it sits on the welded weight, and its flame is the one made with
    // the rig.
    ai->boostObject = rig.nitro->node->Add<BoostRival>();
    ai->boostObject->ai = ai;
    ai->boostObject->boost = stats.nitroThrust;
    ai->boostObject->boostFlame = rig.nitroFlame;

    if (!stats.isBoss) return;
    ai->rocket = RocketTemplate(true);
    ai->mine = MineTemplate(true);
    // `rival` marks the mine trigger as belonging to the other side; the player's car leaves it
    // unset.
    AddTrigger(car, "MineTrigger", Wake(stats.look))->Add<MineManager>()->rival = true;
}

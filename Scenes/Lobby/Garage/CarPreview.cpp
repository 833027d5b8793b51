/*
 * Builds the template for one car as it stands in the garage. The car's look is measured first,
 * and that one extent sets both the scale and the shift that puts the road on the node's origin.
 * Shadows, wheels, dust and sparkles hang from the scaled model, while the body hangs from a
 * chassis below it, so the clips can rock or lift the body alone. CarComponent on the outer node
 * receives the references that it needs to repaint, roll and lock the car.
 */
#include "Scenes/Lobby/Garage/Pieces.h"
#include "Scenes/Templates/Cars/CarDress.h"
#include "Scenes/Templates/Cars/CarStats.h"
#include "Scenes/Templates/Effects.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Menu/Garage/CarComponent.h"

using namespace Kit;

namespace {

/// The room between the arrows, and between the platform and the name plate.
constexpr Vec2 Room{800, 424};
// The cap keeps a small car from being blown up to fill the room. A car 4 units wide and 2 high
// could take 200 by width and 212 by height, but gets 185; one 5 units wide gets 800 / 5 = 160.
constexpr float LargestScale = 185;

/// From the road to the top of the weapon, and from the tail to the tip of the ram or saw.
Rect Extent(const CarLook& look) {
    // The look must have at least one ram and a weapon: at(0) and value() throw without them. The
    // saw blade is optional.
    constexpr float RamLength = 0.5f, BladeRadius = 0.42f, WeaponHeight = 0.5f;
    Rect extent = look.Bounds();
    extent.min = {std::min(extent.min.x, look.nozzle.x), -look.RideHeight()};
    extent.max.x = std::max(look.rams.at(0).at.x + RamLength, look.sawBlade ? look.sawBlade->at.x + BladeRadius : 0);
    extent.max.y = std::max(extent.max.y, look.weapon.value().at.y + WeaponHeight);
    return extent;
}

// Shadows belong to the model and not to the chassis, so they stay on the road while the body
// rocks. A wheel's shadow is 2.1 radii wide, just over its diameter.
void AddShadows(Ref<Node> model, const CarLook& look) {
    const auto shadow = [&](float x, Vec2 size, float strength) {
        const auto image = Art(model, "Ui/Kit/circle", At({x, -look.RideHeight()}, size), Black.WithAlpha(strength));
        image->fit = Image::Fit::Stretch;
    };
    shadow(look.Bounds().Centre().x, {look.Bounds().Size().x, 0.24f}, 0.16f);
    for (const Vec2 hub : look.wheels) shadow(hub.x, {2.1f * look.wheelRadius, 0.14f}, 0.35f);
}

// With a rate of 0 and a burst of 9, dust comes as one puff each time the emitter is played, never
// as a stream. It rises 0.1 above the road.
Ref<Particles> AddDust(Ref<Node> model, const CarLook& look, float direction) {
    ParticleStyle dust = Effects::Dust();
    dust.burst = 9;
    dust.rate = 0;
    dust.speed = {0.6f, 2};
    dust.size = {0.2f, 0.4f};
    dust.direction = direction;
    dust.area = {look.wheels[0].x - look.wheels[1].x, 0};
    dust.first = Palette::Cream.WithAlpha(0.55f);
    dust.followsNode = true;
    return Effects::Emitter(model, dust, {0, 0.1f - look.RideHeight()});
}

// A settling body swings to the dip, back by 0.4 of it and then to rest: -2, 0.8, 0 degrees. Each
// clip also sets the value that it doesn't animate, height or angle, to 0, so a clip that cuts
// another short leaves no tilt or lift behind.
void AddClips(Ref<Node> preview, Ref<Node> chassis, Ref<Particles> sparkles) {
    const auto animation = Animate(preview);
    const auto settle = [&](std::string_view clip, float dip) {
        animation->Define(clip)
            .Angle(chassis, {{0, 0}, {0.18f, dip, Ease::Out}, {0.42f, -0.4f * dip}, {0.65f, 0}})
            .Y(chassis, {{0, 0}});
    };
    settle(Clips::CarSettle, -2);
    settle(Clips::CarSettleBack, 2);
    animation->Define(Clips::CarUpgrade)
        .Angle(chassis, {{0, 0}})
        .Y(chassis, {{0.15f, 0}, {0.3f, 0.16f, Ease::Out}, {0.45f, -0.07f}, {0.65f, 0}})
        .Event(0.2f, [sparkles] { sparkles->Play(); });
}

// A wheel's step is in turns of 30 degrees per unit travelled. With a radius of 0.4 at scale 150
// the tyre is 60 units in radius, so one unit turns it 1/60 radian, or 0.95 degrees, which is
// 0.032 steps.
void WirePreview(CarComponent& car, const CarDress& dress, const CarLook& look, float scale) {
    dress.Wire(car, look);
    // They turn by 30 degrees for each step, and should roll without slipping.
    for (CarComponent::Wheel& wheel : car.wheels) wheel.step = Degrees(1 / (look.wheelRadius * scale)) / 30;
    car.painted = {{dress.body, look.body}};
    if (dress.paintedWheel) car.painted.push_back({dress.paintedWheel, look.frontWheel});
    // The children of `mods` must stand in the order of the part types, as the index is all that
    // links them.
    for (int type = 0; type < PartCount; ++type) car.details[type] = dress.mods->Child(type);
    car.lockCarImg = car.node->Collect<Picture>(Hidden::Include);
}

}  // namespace

Template CarPreview(const Lobby& lobby, int carID) {
    return [records = lobby.managers.Get<SaveLoadManager>(), carID](Ref<Node> node) {
        const CarLook look = CarStats::Load(carID).look;
        const Rect extent = Extent(look);
        const float scale = std::min({LargestScale, Room.x / extent.Size().x, Room.y / extent.Size().y});
        node->layout = Layout{{900, 0}};
        // Moves the middle of the extent's bottom edge to the node's origin. If that point is
        // (0.2, -0.5) at scale 150, the model shifts by (-30, 75).
        const auto model = Group(node, "Model", At(-scale * extent.At(Anchor::Bottom), {}));
        model->SetLocalScale(scale);
        AddShadows(model, look);

        // The body rocks on its springs, while the wheels stay on the floor.
        const auto chassis = model->AddChild("Chassis");
        const CarDress dress = Dress(chassis, look);
        for (const Ref<Picture>& wheel : dress.wheels) wheel->node->SetParent(model);

        const auto car = node->Add<CarComponent>();
        car->carID = carID;
        car->saveLoadManager = records;
        // The node must already hang in its row when the template runs, since its parent is read
        // here.
        car->scrollCar = node->Parent();
        WirePreview(*car, dress, look, scale);
        car->dust = AddDust(model, look, 20);
        car->dustB = AddDust(model, look, 160);
        car->lockCar = Hide(Icon(node, "lock", At({0, 200}, {170, 170}))->node);

        ParticleStyle sparkles = Effects::Sparkles(Palette::Gold, 22);
        sparkles.area = look.Bounds().Size();
        sparkles.speed = {0.3f, 1.2f};
        sparkles.size = {0.15f, 0.4f};
        AddClips(node, chassis, Effects::Emitter(model, sparkles));
    };
}

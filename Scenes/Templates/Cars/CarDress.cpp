/*
 * Builds a car's pictures from its look and hands the upgradable ones to a CarComponent. `Dress`
 * creates everything at once but shows only the saw, the body and the tyres; mods, rams and weapon
 * start hidden. `Wire` then passes on the wheels, rams and weapon that `Dress` has stored.
 */
#include "Scenes/Templates/Cars/CarDress.h"

#include "Scripts/Menu/Garage/CarComponent.h"

// A sprite that exists under its plain name has no variants and comes back alone; otherwise there
// is one for each paint.
std::vector<Sprite> Paints(const std::string& sprite) {
    if (Sprite::Exists(sprite)) return {sprite};
    std::vector<Sprite> paints;
    for (int paint = 0; paint < PaintCount; ++paint) paints.push_back(Sprite::Painted(sprite, paint));
    return paints;
}

CarDress Dress(Ref<Node> car, const CarLook& look, int order) {
    const auto bolt = [&](Ref<Node> parent, const char* name, const Mount& mount, bool isShown) {
        const Ref<Node> node = parent->AddChild(name, mount.at);
        node->SetLocalAngle(mount.angle);
        node->SetLocalScale(mount.scale);
        // Sets the part slightly back in depth, since all parts share one draw order.
        if (mount.isBehindBody) node->z = 0.1f;
        node->SetActive(isShown);
        return node->Add<Picture>(Paints(mount.sprite).front(), order);
    };

    CarDress dress;
    // A saw needs both its arm and its blade; with only one of them nothing is built and `saw`
    // stays empty.
    if (look.sawArm && look.sawBlade) {
        dress.saw = car->AddChild("Saw");
        bolt(dress.saw, "Arm", *look.sawArm, true);
        dress.sawBlade = bolt(dress.saw, "Blade", *look.sawBlade, true)->node;
    }
    dress.body = bolt(car, "Body", {look.body}, true);
    dress.mods = car->AddChild("Mods");
    for (const Mount& part : look.parts) bolt(dress.mods, "Part", part, false);
    // `at` throws if the look has more rams than `dress.rams` has places.
    for (size_t ram = 0; ram < look.rams.size(); ++ram)
        dress.rams.at(ram) = bolt(car, "Ram", look.rams[ram], false)->node;
    if (look.weapon) dress.weapon = bolt(car, "Weapon", *look.weapon, false)->node;

    for (const Vec2 hub : look.wheels) {
        // Only the first wheel can be painted, and only if the look names a `frontWheel`. With two
        // hubs the first then gets that sprite, the second `wheelSprites.front()`.
        const bool isPainted = dress.wheels.empty() && !look.frontWheel.empty();
        const Mount wheel{isPainted ? look.frontWheel : look.wheelSprites.front(), hub, 0, look.WheelScale()};
        dress.wheels.push_back(bolt(car, "Tyre", wheel, true));
        if (isPainted) dress.paintedWheel = dress.wheels.back();
    }
    return dress;
}

// Wheels are appended, so a second call on the same component would list them twice.
void CarDress::Wire(CarComponent& upgrades, const CarLook& look) const {
    for (const Ref<Picture>& picture : wheels) {
        CarComponent::Wheel& wheel = upgrades.wheels.emplace_back(CarComponent::Wheel{picture});
        // The painted wheel is listed without sprites for the levels. The others need one in
        // `wheelSprites` for every level, or `at` throws.
        if (picture == paintedWheel) continue;
        for (size_t level = 0; level < wheel.sprites.size(); ++level)
            wheel.sprites[level] = look.wheelSprites.at(level);
    }
    upgrades.defenceCar = rams;
    upgrades.weaponCar = weapon;
}

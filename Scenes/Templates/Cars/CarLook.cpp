/*
 * Turns the JSON description of a car or boss into a look in world units, measured from the body's
 * pivot. Small shared readers convert positions, mounts and lists, and the result is checked
 * before it is returned, since Bounds and the rig code read the first entries without asking.
 */
#include "Scenes/Templates/Cars/CarLook.h"

#include "Engine/Core/Data.h"
#include "Engine/Graphics/Sprite.h"

CarLook CarLook::Load(std::string_view name) {
    const Data data = Data::Load("Tuning/Looks/" + std::string(name) + ".json");
    const Vec2 pivot = data["pivot"].Point();
    // Pixel rows count downwards, hence the flipped y: with the pivot at (100, 80), pixel (150,
    // 30) becomes (50, 50) before the division.
    const auto place = [&](const Data& pixel) { return (pixel.Point() - pivot) * Vec2(1, -1) / PixelsPerUnit; };
    const auto mount = [&](const Data& entry) {
        return Mount{entry["sprite"].String(), place(entry["at"]), entry.Float("angle", 0), entry.Float("scale", 1),
                     entry.Bool("behind", false)};
    };
    const auto list = [&](std::string_view key, const auto& read) {
        // The call inside decltype is never run; it only names the item type, such as Mount for
        // `mount`.
        std::vector<decltype(read(data))> items;
        if (!data.Has(key)) return items;
        for (const Data& item : data[key].Items()) items.push_back(read(item));
        return items;
    };
    const auto optionalMount = [&](std::string_view key) {
        return data.Has(key) ? std::optional(mount(data[key])) : std::nullopt;
    };

    CarLook look{.body = data["body"].String(),
                 .wheelRadius = data["wheelRadius"].Float() / PixelsPerUnit,
                 .wheels = list("wheels", place),
                 .wheelSprites = list("wheelSprites", [](const Data& sprite) { return sprite.String(); }),
                 .frontWheel = data.String("frontWheel", ""),
                 .hull = list("hull", place),
                 .nozzle = place(data["nozzle"]),
                 .engine = place(data["engine"]),
                 .launcher = place(data["launcher"]),
                 .muzzle = data.Has("muzzle") ? place(data["muzzle"]) : Vec2(0),
                 .rams = list("rams", mount),
                 .parts = list("parts", mount),
                 .weapon = optionalMount("weapon"),
                 .sawArm = optionalMount("sawArm"),
                 .sawBlade = optionalMount("sawBlade")};
    // The rig takes wheels[0] as the front and wheels[1] as the rear without a further check.
    if (look.wheels.size() < 2) data["wheels"].Fail("needs at least two wheels");
    if (look.hull.size() < 3) data["hull"].Fail("needs at least three corners");
    return look;
}

Rect CarLook::Bounds() const {
    // Starting from a corner, not from zero, keeps the pivot from stretching the box.
    Rect bounds{hull.front(), hull.front()};
    for (const Vec2 corner : hull) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds;
}

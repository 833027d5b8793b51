/*
 * Reads the zombie kinds from the tuning data once and keeps them for the rest of the run. All
 * fills its list on the first call, with Read turning each entry's pixel places into units.
 */
#include "Scenes/Templates/Zombies/ZombieLook.h"

#include "Engine/Core/Data.h"
#include "Engine/Graphics/Sprite.h"
#include "Scripts/DynamicObj/Ragdoll.h"

namespace {

ZombieLook Read(const Data& kind) {
    ZombieLook look;
    look.id = kind["id"].Int();
    look.sheet = kind["sheet"].String();
    // "Zombies/cone-head" gives "cone-head". Without a slash, rfind's npos plus 1 wraps to 0 and
    // the whole string stays.
    look.name = look.sheet.substr(look.sheet.rfind('/') + 1);
    look.idle = kind["idle"].String();
    look.sound = kind["sound"].String();
    look.pitch = kind["pitch"].Float();
    look.weight = kind.Float("weight", 1);
    look.itemGravity = kind.Float("itemGravity", 1);
    look.hasShield = kind["shield"].Bool();

    const Vec2 feet = kind["feet"].Point();
    // Pixels count downwards, so y is flipped: (120, 40) with the feet at (100, 240) becomes (20,
    // 200) before the division.
    const auto place = [&](const Data& pixels) { return (pixels.Point() - feet) * Vec2(1, -1) / PixelsPerUnit; };
    int layer = 0;
    for (const Data& name : kind["order"].Items()) {
        const Data bone = kind["bones"][name.String()];
        look.bones[name.String()] = {place(bone["from"]), place(bone["to"]), bone["width"].Float() / PixelsPerUnit,
                                     layer++};
    }
    return look;
}

}  // namespace

const std::vector<ZombieLook>& ZombieLook::All() {
    static const std::vector<ZombieLook> all = [] {
        std::vector<ZombieLook> looks;
        for (const Data& kind : Data::Load("Tuning/ZombieLooks.json")["kinds"].Items(Ragdoll::KindCount)) {
            looks.push_back(Read(kind));
            // Checked after the push, so the first id must be 1; this is what lets callers index
            // by kind less one.
            if (looks.back().id != std::ssize(looks)) kind["id"].Fail("is out of order");
        }
        return looks;
    }();
    return all;
}

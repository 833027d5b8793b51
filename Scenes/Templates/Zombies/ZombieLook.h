#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

/// One kind of zombie, from Assets/Tuning/ZombieLooks.json. Places are units from between its feet, y up.
struct ZombieLook {
    struct Bone {
        /// It turns about `from`.
        Vec2 from, to;
        float width;
        /// Its place in the drawing, counted from the back.
        int layer;
    };

    /// By kind, less one.
    static const std::vector<ZombieLook>& All();

    int id = 0;
    /// What a track file calls it: "cone-head".
    std::string name;
    std::string sheet, idle, sound;
    float pitch = 1, weight = 1, itemGravity = 1;
    bool hasShield = false;
    std::map<std::string, Bone> bones;

    bool Has(const std::string& bone) const { return bones.contains(bone); }
};

#pragma once

#include "Scenes/Templates/Zombies/ZombieLook.h"
#include "Scripts/DynamicObj/Ragdoll.h"

/// A zombie's bones, by the names that its look gives them.
struct Skeleton {
    std::map<std::string, Ref<Node>> bones;
    /// What the legs reach for: the back foot, then the front one.
    std::array<Ref<Node>, 2> feet;

    Ref<Node> operator[](const std::string& name) const { return bones.at(name); }
};

/// Gives the zombie its pictures, bodies, joints and solvers. `slope` is the ground's, in degrees.
Skeleton BuildSkeleton(Ragdoll& zombie, const ZombieLook& look, float slope);

/// Makes the look's idle, or its walk, the default clip of the zombie's animator.
void DefineIdle(const Ragdoll& zombie, const Skeleton& skeleton, const ZombieLook& look);

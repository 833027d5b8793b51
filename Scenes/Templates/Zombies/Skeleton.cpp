/*
 * Assembles a zombie from its look: a tree of bones with pictures, the bodies and joints for its
 * fall, and the leg solvers for its stand. BuildSkeleton goes through Links from parent to child,
 * because each bone hangs from a node, and each joint from a body, made earlier in the same pass.
 * It fills the Ragdoll's lists along the way and returns the nodes by name, for DefineIdle to
 * animate.
 */
#include "Scenes/Templates/Zombies/Skeleton.h"

#include "Engine/Animation/LimbSolver.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Joints.h"
#include "Scenes/Templates/DrawOrder.h"
#include "Scripts/Game/Tags.h"

namespace {

struct Link {
    const char *name, *parent;
    float mass;
    /// Without them it is only held, and is let go at the kill.
    std::optional<AngleLimits> limits = {};
};

constexpr AngleLimits Shoulder{-140, 120}, Elbow{-90, 40}, Hip{-95, 55}, Knee{-25, 110};

/// Parents come first. The hips and the chest get up to three times as heavy against a car without a ram.
const Link Links[] = {
    {"hips", nullptr, 9},
    {"chest", "hips", 11, AngleLimits{-35, 40}},
    {"head", "chest", 2.5f, AngleLimits{-50, 40}},
    {"arm-back-upper", "chest", 1.4f, Shoulder},
    {"arm-back-lower", "arm-back-upper", 1.1f, Elbow},
    {"arm-front-upper", "chest", 1.4f, Shoulder},
    {"arm-front-lower", "arm-front-upper", 1.1f, Elbow},
    {"leg-back-upper", "hips", 1.6f, Hip},
    {"leg-back-lower", "leg-back-upper", 1.3f, Knee},
    {"leg-front-upper", "hips", 1.6f, Hip},
    {"leg-front-lower", "leg-front-upper", 1.3f, Knee},
    {"item", "arm-front-lower", 1},
    {"wheel", "hips", 3},
};

/// Spine offsets count in tenths of a unit.
constexpr float RigScale = 0.1f;
constexpr float Gravity = 2, AirDrag = 0.35f, SpinDrag = 1.2f, ThinnestLimb = 0.1f, LayerDepth = 0.001f;

Ref<Picture> Draw(Ref<Node> bone, const std::string& sprite, int layer) {
    const auto skin = bone->AddChild("Skin");
    // The bones share one sorting order, so depth stacks them: layer 5 lies at -0.005, in front of
    // layer 4. It is set on the skin, so that it cannot carry over to the bones further down the
    // limb.
    skin->z = -LayerDepth * float(layer);
    return skin->Add<Picture>(sprite, DrawOrder::Zombies);
}

/// One piece each: a capsule is three, and a heap of corpses costs by the square of its pieces.
Shape ShapeOf(const std::string& name, const ZombieLook::Bone& bone) {
    const Vec2 along = bone.to - bone.from;
    const float radius = std::max(bone.width / 2, ThinnestLimb), length = glm::length(along);
    if (name == "wheel") return CircleShape{radius};
    // A stub gets a circle around its middle. This also spares a bone of zero length the division
    // below, and leaves the polygon enough length for its two tips.
    if (length < 3 * radius) return CircleShape{radius, along / 2.f};
    // The rest become a bar with pointed ends. With a length of 1 along x and a radius of 0.1, the
    // tips are (0, 0) and (1, 0), and the sides run from x 0.1 to 0.9 at y -0.1 and 0.1.
    const Vec2 side = Rotated(along, 90) * (radius / length), tip = along * (radius / length);
    return PolygonShape{{{0, 0}, tip - side, along - tip - side, along, along - tip + side, tip + side}};
}

Ref<Node> AddMainSpine(const Ragdoll& zombie, Vec2 hips) {
    const Vec2 offset = Ragdoll::SpineOffset(zombie.id).value_or(Vec2(0));
    // The offset cancels out: the rig moves back by a tenth of it, and the spine moves forward by
    // all of it at a tenth of the scale. The spine so stands at the hips, at full size, while its
    // local position still reads as the offset.
    const auto rig = zombie.node->AddChild("Rig", hips - offset * RigScale);
    rig->SetLocalScale(RigScale);
    const auto spine = rig->AddChild("MainSpine", offset);
    spine->SetLocalScale(1 / RigScale);
    return spine;
}

void AddPhysics(Ragdoll& zombie, Ref<Node> bone, const Link& link, const ZombieLook& look) {
    static const auto flesh = std::make_shared<PhysicsMaterial>(0.5f, 0.35f);
    bone->SetLayer(Layer::Corpses);
    const auto body = bone->Add<Body>(BodyType::Kinematic, link.mass * look.weight);
    body->SetGravityScale(Gravity * (bone->name == "item" ? look.itemGravity : 1));
    body->SetLinearDamping(AirDrag);
    body->SetAngularDamping(bone->name == "wheel" ? 0 : SpinDrag);
    // Bodies follow the order of Links, with the hips at 0 and the chest at 1, which the swap in
    // BuildSkeleton counts on.
    zombie.rbs.push_back(body);
    // The ends of a limb keep all of it off the road.
    if (!bone->name.ends_with("-upper"))
        zombie.colliders.push_back(
            bone->Add<Collider>(ShapeOf(link.name, look.bones.at(link.name)), Contact::Solid, flesh));
    if (link.limits) zombie.joints.push_back(bone->Add<HingeJoint>(bone->Parent()->Get<Body>(), Vec2(0), link.limits));
}

Ref<Node> PlantFoot(Ragdoll& zombie, const Skeleton& skeleton, const ZombieLook& look, const std::string& leg,
                    float slope) {
    const ZombieLook::Bone& shin = look.bones.at(leg + "-lower");
    const auto solver = zombie.node->Add<LimbSolver>();
    solver->upper = skeleton[leg + "-upper"];
    solver->lower = skeleton[leg + "-lower"];
    solver->tip = solver->lower->AddChild("Sole", shin.to - shin.from);
    // The foot belongs to the zombie's node, not to a bone, so it stays planted while the hips
    // move. The slope shifts it: 0.4 from the middle on 10 degrees gives 0.4 * tan(10), about
    // 0.07.
    solver->target = zombie.node->AddChild("Foot", shin.to + Vec2(0, shin.to.x * std::tan(Radians(slope))));
    solver->bendsLeft = false;
    zombie.solvers.push_back(solver);
    return solver->target;
}

/// A wheelchair's far wheel, which goes with the chair. The near one rolls away by itself.
Ref<Node> AddFarWheel(const Skeleton& skeleton, const ZombieLook& look) {
    const auto wheel = skeleton["hips"]->AddChild("FarWheel", skeleton["wheel"]->LocalPosition() + Vec2(-0.07f, 0));
    Draw(wheel, look.sheet + "/wheel", -1)->colour = Colour::Grey(0.6f);
    return wheel;
}

}  // namespace

Skeleton BuildSkeleton(Ragdoll& zombie, const ZombieLook& look, float slope) {
    Skeleton skeleton;
    zombie.mainSpine = AddMainSpine(zombie, look.bones.at("hips").from);
    // With a wheel, an item in the hand is drawn but gets no body, as the conditions below let
    // just the dropped one of the two through.
    const std::string dropped = look.Has("wheel") ? "wheel" : "item";
    for (const Link& link : Links) {
        if (!look.Has(link.name)) continue;
        const ZombieLook::Bone& drawn = look.bones.at(link.name);
        // Bones start unrotated, so the difference between two drawn pivots serves as the local
        // position.
        const auto bone = link.parent
                              ? skeleton[link.parent]->AddChild(link.name, drawn.from - look.bones.at(link.parent).from)
                              : zombie.mainSpine->AddChild(link.name);
        skeleton.bones[link.name] = bone;
        Draw(bone, look.sheet + "/" + link.name, drawn.layer);
        if (link.name == dropped) zombie.itemPart = bone;
        if (link.limits || !link.parent || link.name == dropped) AddPhysics(zombie, bone, link, look);
    }
    // Shots and blasts strike the chest.
    std::swap(zombie.rbs[0], zombie.rbs[1]);
    zombie.spine1 = skeleton["chest"];
    zombie.spine2 = skeleton["hips"];
    zombie.parts = {skeleton["head"], skeleton["arm-front-upper"], skeleton["leg-front-upper"]};
    // The limb that a shield bearer always loses is its shield arm.
    if (zombie.id > Ragdoll::FirstShieldKind) std::swap(zombie.parts[1], zombie.parts[2]);

    if (look.Has("wheel")) {
        zombie.wheel = AddFarWheel(skeleton, look);
    } else {
        // The back foot comes first, as Stride indexes them. A look with a wheel gets no feet, so
        // its idle must have no stride.
        skeleton.feet = {PlantFoot(zombie, skeleton, look, "leg-back", slope),
                         PlantFoot(zombie, skeleton, look, "leg-front", slope)};
    }
    return skeleton;
}

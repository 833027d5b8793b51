/*
 * Turns a zombie from an animated skeleton into a jointed ragdoll and keeps the corpse together
 * afterwards. `OnCreate` starts it on the animated side and notes where the joints sit while the
 * body is whole. `ToggleRagdoll(true)` counts the kill the first time, swaps the animator for limb
 * physics and sheds loose pieces, and `TearOff` removes more to suit the blow. Both take pieces
 * off through `Loosen`, whose switched-off joints `OnLateFrame` then passes over, so a lost limb
 * is not drawn back into its socket.
 */
#include "Scripts/DynamicObj/Ragdoll.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Animation/LimbSolver.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Joints.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/DynamicObj/ZombieBlood.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Game/Tags.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"

namespace {

// Indexed by the kind minus 1. Kind 8 has no offset, so its spine is left where the animation put
// it.
constexpr std::array<std::optional<Vec2>, Ragdoll::KindCount> SpineOffsets{
    Vec2(0.01f, 0.01f),   Vec2(-0.36f, 11.74f), Vec2(0.25f, 12.28f), Vec2(1.59f, 12.97f), Vec2(-0.14f, 13.08f),
    Vec2(0.21f, 12.14f),  Vec2(0.5f, 12.07f),   std::nullopt,        Vec2(0.67f, 6.09f),  Vec2(-0.18f, 10.87f),
    Vec2(3.01f, 16.67f),  Vec2(2.57f, 12.94f),  Vec2(2.9f, 11.01f),  Vec2(3.77f, 12.59f), Vec2(0.18f, 8.95f),
    Vec2(-1.05f, 10.33f), Vec2(-0.39f, 10.58f), Vec2(2.43f, 10.24f), Vec2(1.08f, 8.98f),  Vec2(0.23f, 9.13f),
    Vec2(2.38f, 7.42f),   Vec2(3.51f, 7.5f),    Vec2(2.08f, 6.95f)};

constexpr int HeaviestSpine = 3;
constexpr float ShotPerKilogram = 25, RiotShotPerKilogram = 15;
constexpr std::array KillMilestones{25, 50, 75};
constexpr float NitroPerKill = 3;
/// By then a loose limb lies far behind the car.
constexpr float LoosePieceLife = 10;
// A limb closer to its socket than this is left to the physics.
constexpr float JointPlay = 0.03f;
constexpr int Head = 0;

}  // namespace

std::optional<Vec2> Ragdoll::SpineOffset(int kind) {
    return kind >= 1 && kind <= KindCount ? SpineOffsets[size_t(kind - 1)] : std::nullopt;
}

void Ragdoll::OnCreate() {
    ToggleRagdoll(false);
    for (const auto& joint : joints) sockets.emplace_back(joint, joint->node->LocalPosition());
    const int defence =
        GameManager::instance->saveLoadManager->dataLoad.upDefence[size_t(SnapScrolling::selectedCarID)];
    // The spines weigh more the lower the car's defence level: 10 kg becomes 30 at level 0 and 20
    // at level 1. Levels have to stay below 3, which would give no mass at all.
    for (const auto& spine : {spine1, spine2}) {
        if (spine) spine->Get<Body>()->SetMass(spine->Get<Body>()->Mass() * float(HeaviestSpine - defence));
    }
    const float perKilogram = id == FirstShieldKind ? RiotShotPerKilogram : ShotPerKilogram;
    // Worked out after the masses are scaled, so it follows the defence level too: a 20 kg spine
    // gives 500, or 300 for the first shield kind.
    if (spine1) shotAccel = std::trunc(spine1->Get<Body>()->Mass() * perKilogram);
    audioSource->volume = Settings::EffectsVolume();
}

// A limb that strikes the road at speed lags behind its body for a step or two. It is shown in its socket all the same.
void Ragdoll::OnLateFrame() {
    if (!isDead) return;
    for (const auto& [joint, socket] : sockets) {
        if (!joint || !joint->IsEnabled()) continue;
        Node& limb = *joint->node;
        if (glm::distance(limb.LocalPosition(), socket) > JointPlay)
            limb.Settle(limb.Parent()->ToWorld() * socket, limb.Angle());
    }
}

void Ragdoll::ToggleRagdoll(bool ragdollOn) {
    // A corpse may be struck again, and this method then runs anew; `isDead` keeps it from
    // counting as a second kill.
    if (ragdollOn && !isDead) CountKill();
    const std::optional<Vec2> rest = SpineOffset(id);
    // The spine goes to its rest offset before the joints come on, so that they do not start out
    // stretched.
    if (ragdollOn && rest && mainSpine->LocalPosition() != *rest) mainSpine->SetLocalPosition(*rest);

    animator->SetEnabled(!ragdollOn);
    bodyRb->SetEnabled(!ragdollOn);
    const auto enable = [&](const auto& components) {
        for (const auto& component : components) {
            if (component) component->SetEnabled(ragdollOn);
        }
    };
    enable(rbs);
    enable(colliders);
    enable(joints);
    // At weight 0 the solvers stop posing the limbs, which would otherwise pull against the
    // physics.
    for (const auto& solver : solvers) solver->weight = ragdollOn ? 0 : 1;
    if (ragdollOn) Collapse();
}

void Ragdoll::CountKill() {
    zombieBlood->isRagdol = true;
    for (const auto& body : rbs) body->SetType(BodyType::Dynamic);
    isDead = true;

    ++raceKillCount;
    Stored::TotalZombie.Set(++totalKillCount);
    Progress::Count(Achiev::Zombies);
    Progress::Count(TaskKind::Zombies);
    // Written just when the race's count hits 25, 50 or 75, and never lowered: reaching 25 with 50
    // on record stores 50 again.
    if (std::ranges::count(KillMilestones, raceKillCount)) {
        Progress::Set(Achiev::ZombiesInOneRace, std::max(raceKillCount, Progress::Counter(Achiev::ZombiesInOneRace)));
    }

    const Ref<CarController> car = CarController::instance;
    // With a part value of 2, a kill adds 3 * 2 = 6 to `boost`.
    if (car->IsFitted(PartType::NitroPerKill)) car->boost += NitroPerKill * car->details[PartType::NitroPerKill];
}

void Ragdoll::Collapse() {
    if (wheel) wheel->SetActive(false);
    Run(CollisionOff());
    Loosen(itemPart);
    // Shield kinds drop one limb however they die: kind 20 loses part 1, those after it part 2.
    if (id >= FirstShieldKind) Loosen(parts[id == FirstShieldKind ? 1 : 2]);
}

void Ragdoll::Loosen(Ref<Node> piece) {
    if (!piece) return;
    if (const auto joint = piece->Get<HingeJoint>()) {
        joint->SetEnabled(false);
        // Or a second blow would tie the limb on again, across the gap.
        std::erase(joints, joint);
    }
    // On its own from here, the piece no longer moves with the zombie and is removed after 10
    // seconds.
    piece->Detach();
    Scene::Destroy(piece, LoosePieceLife);
}

void Ragdoll::TearOff(Blow blow) {
    Random& random = Random::Rules();
    const auto tear = [&](int limb) {
        Loosen(parts[size_t(limb)]);
        if (limb == Head) KillHeadEffect();
    };
    switch (blow) {
        case Blow::Car:
            // Of the ten draws, 0, 1 and 2 name a part, so a car tears at a limb in 3 cases out of
            // 10.
            if (const int limb = random.Int(0, 9); limb < int(parts.size())) tear(limb);
            break;
        case Blow::Shot: tear(random.Int(0, 2)); break;
        case Blow::Saw:
            tear(Head);
            tear(random.Int(1, 2));
            break;
        case Blow::Blast:
            // The draw names the part that stays on; the blast takes the others.
            const int kept = random.Int(0, 2);
            for (int limb = 0; limb < int(parts.size()); ++limb) {
                if (limb == kept || !parts[size_t(limb)]) continue;
                tear(limb);
                const Vec2 force{random.Int(-300, 749), random.Int(700, 999)};
                // Pushed after `tear`, when the joint no longer holds the piece back. The entry
                // can still be used, because the piece is destroyed only later.
                parts[size_t(limb)]->Get<Body>()->AddForce(force);
            }
    }
}

Sequence Ragdoll::CollisionOff() {
    co_await Seconds(colTime);
    // During the wait the car still shoves the corpse. Then the limbs are paired with the car's
    // tagged colliders and those pairs are ignored, so the car passes through while the corpse can
    // still lie on the road.
    for (const auto& carCollider : CarController::instance->node->Collect<Collider>()) {
        if (!carCollider->HasTag(Tag::Car)) continue;
        for (const auto& collider : colliders) {
            if (collider) Physics::IgnoreCollision(*collider, *carCollider);
        }
    }
}

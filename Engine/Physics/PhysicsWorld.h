#pragma once

#include <set>
#include <utility>

#include "Engine/Physics/Joints.h"
#include "Engine/Physics/Shapes.h"
#include "Engine/Physics/Touches.h"

/// The Box2D world behind the physics components. They leave it at once, but enter it and change shape only just
/// before a step, when their whole branch is awake and every node stands where its body is.
///
/// Box2D makes contacts for dynamic bodies only, so trigger overlaps are searched for here, around whatever has moved.
/// Triggers are kept in a tree of their own: in Box2D's, each step would pair them anew with all that they cover.
class PhysicsWorld : private b2ContactFilter {
public:
    static PhysicsWorld& Current();
    static void Reset();

    PhysicsWorld();

    void BeginSteps();
    void Step();
    void Blend(float share);

    void IgnoreLayers(int first, int second, bool isIgnored);
    void IgnoreCollision(const Collider& first, const Collider& second);
    bool OverlapsCircle(Vec2 centre, float radius, uint32_t layerMask);
    /// Where a fixture is in the world. A trigger's follows its owner.
    static b2Transform PlaceOf(const b2Fixture& fixture);
    void ApplyFriction(const PhysicsMaterial& material);

    Touches touches;
    b2World box;
    /// The far end of joints to the world.
    b2Body* ground;

    TriggerTree triggers;

    /// The simulated ones, parents first once `SortBodies` has run.
    std::vector<Body*> bodies;
    bool areBodiesSorted = true;
    /// Counts the frames that had steps.
    int round = 0;

    // Work for the next step.
    std::vector<Ref<Body>> newBodies;
    std::vector<Ref<Collider>> staleColliders, collidersToSearch;
    std::vector<Ref<Joint>> staleJoints;

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    bool MayMeet(const Collider& first, const Collider& second) const;
    void RefilterWhere(const std::function<bool(const Collider&)>& isConcerned);
    void ForEachFixture(const std::function<void(b2Fixture*)>& visit);

    void CatchUp();
    void RefreshColliders();
    void SortBodies();
    void SearchOverlaps(Collider& collider);
    /// Along the fixtures and their children, each once.
    std::vector<Collider*> FindOverlaps(const Collider& collider, bool followsWholeTree);

    /// Bit m of entry n: layers n and m do not meet.
    std::array<uint32_t, 32> ignoredLayers{};
    std::set<PairKey> ignoredPairs;
};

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
    void ApplyFriction(const PhysicsMaterial& material);

    Touches touches;
    b2World box;
    /// The far end of joints to the world.
    b2Body* ground;

    /// The simulated ones, parents first once `SortBodies` has run.
    std::vector<Body*> bodies;
    /// Those that have fixtures.
    std::vector<Collider*> triggers;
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
    /// Lays out where the triggers are for the quick test below, once for all the searches after a step.
    void MapTriggers();
    /// A quick test that spares most bodies of a heap the search among all their neighbours.
    bool IsNearTrigger(const Collider& solid) const;

    struct TriggerBounds {
        b2AABB bounds;
        const Collider* trigger;
    };
    /// The pieces of triggers by their left edges, and those that are too wide or long to be sorted so.
    std::vector<TriggerBounds> narrowTriggers, wideTriggers;

    /// Bit m of entry n: layers n and m do not meet.
    std::array<uint32_t, 32> ignoredLayers{};
    std::set<PairKey> ignoredPairs;
};

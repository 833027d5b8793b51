#include "Engine/Physics/PhysicsWorld.h"

namespace {

/// Half the width beyond which a trigger's piece is checked against every collider, not found by its place.
constexpr float WideTrigger = 8;

/// One convex piece in the world: a fixture's shape, or one edge of a chain.
struct Piece {
    const b2Shape* shape;
    int child;
    b2Transform place;

    bool Overlaps(const b2FixtureProxy& other) const {
        return b2TestOverlap(shape, child, other.fixture->GetShape(), other.childIndex, place,
                             other.fixture->GetBody()->GetTransform());
    }
};

/// Unlike `b2World::QueryAABB`, this tells which edge of a chain is near.
template <class Visit>
void ForEachNear(const b2World& box, const Piece& piece, Visit visit) {
    struct Query {
        const b2BroadPhase& broadPhase;
        Visit& visit;

        bool QueryCallback(int proxy) {
            visit(*static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxy)));
            return true;
        }
    } query{box.GetContactManager().m_broadPhase, visit};
    b2AABB bounds;
    piece.shape->ComputeAABB(&bounds, piece.place, piece.child);
    query.broadPhase.Query(&query, bounds);
}

}  // namespace

bool PhysicsWorld::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return !first->IsSensor() && !second->IsSensor() && MayMeet(Collider::Of(first), Collider::Of(second));
}

bool PhysicsWorld::MayMeet(const Collider& first, const Collider& second) const {
    if (&first == &second || (first.owner && first.owner == second.owner)) return false;
    if (first.group != 0u && first.group == second.group) return false;
    return !(ignoredLayers.at(first.Layer()) >> second.Layer() & 1) && !ignoredPairs.contains(KeyOf(first, second));
}

void PhysicsWorld::IgnoreLayers(int first, int second, bool isIgnored) {
    if (bool(ignoredLayers.at(first) >> second & 1) == isIgnored) return;
    ignoredLayers.at(first) ^= 1u << second;
    if (first != second) ignoredLayers.at(second) ^= 1u << first;
    RefilterWhere([&](const Collider& each) { return each.Layer() == first || each.Layer() == second; });
}

void PhysicsWorld::IgnoreCollision(const Collider& first, const Collider& second) {
    if (!ignoredPairs.insert(KeyOf(first, second)).second) return;
    RefilterWhere([&](const Collider& each) { return &each == &first || &each == &second; });
}

void PhysicsWorld::RefilterWhere(const std::function<bool(const Collider&)>& isConcerned) {
    ForEachFixture([&](b2Fixture* fixture) {
        // Every pair has a trigger or a dynamic side, so the long chains of the ground can be left alone.
        Collider& collider = Collider::Of(fixture);
        if ((collider.IsTrigger() || collider.IsDynamic()) && isConcerned(collider)) collider.Refilter();
    });
}

bool PhysicsWorld::OverlapsCircle(Vec2 centre, float radius, uint32_t layerMask) {
    RefreshColliders();
    b2CircleShape circle;
    circle.m_radius = radius;
    const Piece piece{&circle, 0, {ToBox(centre), b2Rot(0)}};
    bool isFound = false;
    ForEachNear(box, piece, [&](const b2FixtureProxy& near) {
        isFound = isFound || ((layerMask >> Collider::Of(near.fixture).Layer() & 1) && piece.Overlaps(near));
    });
    return isFound;
}

void PhysicsWorld::MapTriggers() {
    narrowTriggers.clear();
    wideTriggers.clear();
    for (const Collider* trigger : triggers) {
        for (const b2Fixture* piece : trigger->fixtures) {
            TriggerBounds entry{piece->GetAABB(0), trigger};
            if (piece->GetType() == b2Shape::e_chain) {
                // Only its first edge's box is kept: a chain counts as near everything.
                entry.bounds = {{-b2_maxFloat, -b2_maxFloat}, {b2_maxFloat, b2_maxFloat}};
                wideTriggers.push_back(entry);
            } else {
                (entry.bounds.GetExtents().x > WideTrigger ? wideTriggers : narrowTriggers).push_back(entry);
            }
        }
    }
    std::ranges::sort(narrowTriggers, {}, [](const TriggerBounds& entry) { return entry.bounds.lowerBound.x; });
}

bool PhysicsWorld::IsNearTrigger(const Collider& solid) const {
    const uint32_t ignored = ignoredLayers.at(solid.Layer());
    const auto isNear = [&](const TriggerBounds& entry, const b2AABB& bounds) {
        return !(ignored >> entry.trigger->Layer() & 1) && b2TestOverlap(entry.bounds, bounds) &&
               MayMeet(solid, *entry.trigger);
    };
    for (const b2Fixture* own : solid.fixtures) {
        b2AABB bounds = own->GetAABB(0);
        if (own->GetType() == b2Shape::e_chain) bounds = {{-b2_maxFloat, -b2_maxFloat}, {b2_maxFloat, b2_maxFloat}};
        if (std::ranges::any_of(wideTriggers, [&](const TriggerBounds& entry) { return isNear(entry, bounds); }))
            return true;
        // A narrow piece that begins further left than its greatest width cannot reach this one.
        const float leftmost = bounds.lowerBound.x - 2 * WideTrigger;
        auto entry = std::ranges::lower_bound(narrowTriggers, leftmost, {},
                                              [](const TriggerBounds& each) { return each.bounds.lowerBound.x; });
        for (; entry != narrowTriggers.end() && entry->bounds.lowerBound.x <= bounds.upperBound.x; ++entry) {
            if (isNear(*entry, bounds)) return true;
        }
    }
    return false;
}

void PhysicsWorld::SearchOverlaps(Collider& collider) {
    collider.awaitsSearch = false;
    if (collider.IsDynamic() && !collider.IsTrigger() && !IsNearTrigger(collider))
        return touches.SetOverlaps(collider, {});
    std::vector<Collider*> overlapped;
    for (b2Fixture* fixture : collider.fixtures) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            const Piece piece{fixture->GetShape(), child, fixture->GetBody()->GetTransform()};
            ForEachNear(box, piece, [&](const b2FixtureProxy& near) {
                Collider& other = Collider::Of(near.fixture);
                if (collider.IsTrigger() || other.IsTrigger()) {
                    if (std::ranges::count(overlapped, &other) || !MayMeet(collider, other)) return;
                    if (piece.Overlaps(near)) overlapped.push_back(&other);
                } else if (!collider.IsDynamic() && other.IsDynamic()) {
                    // Box2D lets a body sleep on while something is put into it.
                    other.owner->simulated->SetAwake(true);
                }
            });
        }
    }
    touches.SetOverlaps(collider, overlapped);
}

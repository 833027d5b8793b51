#include "Engine/Physics/PhysicsWorld.h"

namespace {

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

bool PhysicsWorld::IsNearTrigger(const Collider& solid) const {
    const uint32_t ignored = ignoredLayers.at(solid.Layer());
    const auto areNear = [](const b2Fixture& first, const b2Fixture& second) {
        const bool hasChain = first.GetType() == b2Shape::e_chain || second.GetType() == b2Shape::e_chain;
        return hasChain || b2TestOverlap(first.GetAABB(0), second.GetAABB(0));
    };
    for (const Collider* trigger : triggers) {
        if (ignored >> trigger->Layer() & 1) continue;
        for (const b2Fixture* piece : trigger->fixtures) {
            for (const b2Fixture* own : solid.fixtures) {
                if (areNear(*piece, *own) && MayMeet(solid, *trigger)) return true;
            }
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

#include "Engine/Physics/PhysicsWorld.h"

namespace {

/// One convex piece in the world: a fixture's shape, or one edge of a chain.
struct Piece {
    const b2Shape* shape;
    int child;
    b2Transform place;

    b2AABB Bounds() const {
        b2AABB bounds;
        shape->ComputeAABB(&bounds, place, child);
        return bounds;
    }

    bool Overlaps(const b2FixtureProxy& other) const {
        return b2TestOverlap(shape, child, other.fixture->GetShape(), other.childIndex, place,
                             PhysicsWorld::PlaceOf(*other.fixture));
    }
};

/// Unlike `b2World::QueryAABB`, this tells which edge of a chain is near. The tree is Box2D's broad phase, or the
/// triggers' tree.
template <class Tree, class Visit>
void ForEachNear(const Tree& tree, const b2AABB& bounds, Visit visit) {
    struct Query {
        const Tree& tree;
        Visit& visit;

        bool QueryCallback(int proxy) {
            visit(*static_cast<const b2FixtureProxy*>(tree.GetUserData(proxy)));
            return true;
        }
    } query{tree, visit};
    tree.Query(&query, bounds);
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
    const auto visit = [&](const b2FixtureProxy& near) {
        isFound = isFound || ((layerMask >> Collider::Of(near.fixture).Layer() & 1) && piece.Overlaps(near));
    };
    const b2AABB bounds = piece.Bounds();
    ForEachNear(box.GetContactManager().m_broadPhase, bounds, visit);
    triggers.ForEachNear(bounds, layerMask, visit);
    return isFound;
}

b2Transform PhysicsWorld::PlaceOf(const b2Fixture& fixture) {
    const Body* owner = Collider::Of(const_cast<b2Fixture*>(&fixture)).owner;
    return fixture.IsSensor() && owner ? owner->simulated->GetTransform() : fixture.GetBody()->GetTransform();
}

void PhysicsWorld::SearchOverlaps(Collider& collider) {
    collider.awaitsSearch = false;
    // Overlaps that go on may be found in any order, but where two or more begin, they begin in the order of the
    // triggers' whole tree.
    std::vector<Collider*> overlapped = FindOverlaps(collider, false);
    const auto isNew = [&](Collider* other) { return !std::ranges::count(collider.touched, other); };
    if (std::ranges::count_if(overlapped, isNew) > 1) overlapped = FindOverlaps(collider, true);
    touches.SetOverlaps(collider, overlapped);
}

std::vector<Collider*> PhysicsWorld::FindOverlaps(const Collider& collider, bool followsWholeTree) {
    std::vector<Collider*> overlapped;
    for (b2Fixture* fixture : collider.fixtures) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            const Piece piece{fixture->GetShape(), child, PlaceOf(*fixture)};
            const auto visit = [&](const b2FixtureProxy& near) {
                Collider& other = Collider::Of(near.fixture);
                if (collider.IsTrigger() || other.IsTrigger()) {
                    if (std::ranges::count(overlapped, &other) || !MayMeet(collider, other)) return;
                    if (piece.Overlaps(near)) overlapped.push_back(&other);
                } else if (!collider.IsDynamic() && other.IsDynamic()) {
                    // Box2D lets a body sleep on while something is put into it.
                    other.owner->simulated->SetAwake(true);
                }
            };
            const b2AABB bounds = piece.Bounds();
            // A moving solid looks for triggers only.
            if (collider.IsTrigger() || !collider.IsDynamic())
                ForEachNear(box.GetContactManager().m_broadPhase, bounds, visit);
            if (followsWholeTree) {
                ForEachNear(triggers.All(), bounds, visit);
            } else {
                triggers.ForEachNear(bounds, ~ignoredLayers.at(collider.Layer()), visit);
            }
        }
    }
    return overlapped;
}

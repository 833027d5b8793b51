#include "Engine/Physics/Collider.h"

#include <stdexcept>

#include "Engine/Physics/PhysicsWorld.h"

namespace {

/// Made of local places only, so it stays exactly the same while the body moves.
Transform PlacementIn(const Node& bodyNode, const Node& node) {
    if (&node == &bodyNode) return Transform::Of({}, 0, node.Scale());
    return PlacementIn(bodyNode, *node.Parent()) * node.ToParent();
}

bool AreSame(const Transform& first, const Transform& second) {
    return first.right == second.right && first.up == second.up && first.origin == second.origin;
}

}  // namespace

void PhysicsMaterial::SetFriction(float value) {
    if (std::exchange(friction, value) != value) PhysicsWorld::Current().ApplyFriction(*this);
}

Collider::Collider(Shape outline, Contact contact, std::shared_ptr<PhysicsMaterial> material)
    : shape(std::move(outline)), contact(contact), material(std::move(material)) {
    const auto* polygon = std::get_if<PolygonShape>(&shape);
    if (polygon && (polygon->corners.size() < 3 || polygon->corners.size() > b2_maxPolygonVertices)) {
        throw std::invalid_argument("a polygon collider needs three to eight corners");
    }
    const auto* chain = std::get_if<ChainShape>(&shape);
    if (chain && chain->points.size() < 2) throw std::invalid_argument("a chain collider needs two points or more");
}

Collider& Collider::Of(b2Fixture* fixture) { return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

void Collider::OnWake() {
    if (group) return;
    const auto found = GetAbove<CollisionGroup>();
    group = found ? found->Serial() : 0;
}

void Collider::MarkStale() {
    if (!std::exchange(isStale, true)) PhysicsWorld::Current().staleColliders.emplace_back(this);
}

void Collider::MarkForSearch() {
    if (!std::exchange(awaitsSearch, true)) PhysicsWorld::Current().collidersToSearch.emplace_back(this);
}

void Collider::Refresh() {
    isStale = false;
    Body* body = AttachedBody().Pointer();
    if (!IsRunning() || (body && !body->simulated)) return Leave();
    const Transform wanted = body ? PlacementIn(*body->node, *node) : node->ToWorld();
    if (!fixtures.empty() && body == owner && AreSame(wanted, placement)) return;

    RemoveFixtures();
    owner = body;
    placement = wanted;
    const PhysicsMaterial surface = material ? *material : PhysicsMaterial();
    b2FixtureDef definition;
    definition.friction = surface.Friction();
    definition.restitution = surface.Bounce();
    definition.isSensor = IsTrigger();
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2World& world = PhysicsWorld::Current().box;
    const b2BodyDef still;
    ForEachPiece(shape, placement, [&](const b2Shape& piece) {
        definition.shape = &piece;
        b2Body* holder = owner ? owner->simulated : stands.emplace_back(world.CreateBody(&still));
        fixtures.push_back(holder->CreateFixture(&definition));
    });
    if (IsTrigger()) PhysicsWorld::Current().triggers.push_back(this);
    if (owner) {
        owner->colliders.push_back(this);
        owner->ApplyMass();
    }
    MarkForSearch();
}

void Collider::RemoveFixtures() {
    if (IsTrigger() && !fixtures.empty()) std::erase(PhysicsWorld::Current().triggers, this);
    for (b2Fixture* fixture : std::exchange(fixtures, {})) fixture->GetBody()->DestroyFixture(fixture);
    for (b2Body* stand : std::exchange(stands, {})) PhysicsWorld::Current().box.DestroyBody(stand);
    if (!owner) return;
    std::erase(owner->colliders, this);
    std::exchange(owner, nullptr)->ApplyMass();
}

void Collider::Leave() {
    RemoveFixtures();
    PhysicsWorld::Current().touches.EndAll(*this);
}

void Collider::Refilter() {
    MarkForSearch();
    if (IsTrigger()) return;
    for (b2Fixture* fixture : fixtures) {
        fixture->Refilter();
        fixture->GetBody()->SetAwake(true);
    }
}

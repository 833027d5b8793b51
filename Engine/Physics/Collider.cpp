/*
 * Turns a collider's shape into Box2D fixtures and keeps them in line with its node and body.
 * Changes only mark the collider and list it with the world; Refresh then leaves, keeps the
 * fixtures as they are, or builds them anew. Solid fixtures go onto the owner's body, while those
 * of triggers and static colliders get bodies of their own. RemoveFixtures undoes all of this
 * before each rebuilding.
 */
#include "Engine/Physics/Collider.h"

#include <stdexcept>

#include "Engine/Physics/PhysicsWorld.h"

namespace {

/// Made of local places only, so it stays exactly the same while the body moves.
Transform PlacementIn(const Node& bodyNode, const Node& node) {
    // The body's node adds its scale alone, since Box2D moves and turns the body itself. The climb
    // ends only here, so `node` has to be at or below `bodyNode`.
    if (&node == &bodyNode) return Transform::Of({}, 0, node.Scale());
    return PlacementIn(bodyNode, *node.Parent()) * node.ToParent();
}

// Exact comparison is enough, as unchanged local places give the very same numbers again.
bool AreSame(const Transform& first, const Transform& second) {
    return first.right == second.right && first.up == second.up && first.origin == second.origin;
}

}  // namespace

void PhysicsMaterial::SetFriction(float value) {
    if (std::exchange(friction, value) != value) PhysicsWorld::Current().ApplyFriction(*this);
}

Collider::Collider(Shape outline, Contact contact, std::shared_ptr<PhysicsMaterial> material)
    : shape(std::move(outline)), contact(contact), material(std::move(material)) {
    // The checks read `shape`, because `outline` has been moved from by now.
    const auto* polygon = std::get_if<PolygonShape>(&shape);
    if (polygon && (polygon->corners.size() < 3 || polygon->corners.size() > b2_maxPolygonVertices)) {
        throw std::invalid_argument("a polygon collider needs three to eight corners");
    }
    const auto* chain = std::get_if<ChainShape>(&shape);
    if (chain && chain->points.size() < 2) throw std::invalid_argument("a chain collider needs two points or more");
}

// Relies on the pointer that Refresh stores in each fixture that it makes.
Collider& Collider::Of(b2Fixture* fixture) { return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

void Collider::OnWake() {
    if (group) return;
    const auto found = GetAbove<CollisionGroup>();
    // Zero is stored too when there is no group, so the search is not repeated at a later waking,
    // when the node may hang elsewhere.
    group = found ? found->Serial() : 0;
}

// The flag keeps a collider from being listed twice; Refresh clears it.
void Collider::MarkStale() {
    if (!std::exchange(isStale, true)) PhysicsWorld::Current().staleColliders.emplace_back(this);
}

void Collider::MarkForSearch() {
    if (!std::exchange(awaitsSearch, true)) PhysicsWorld::Current().collidersToSearch.emplace_back(this);
}

void Collider::Refresh() {
    isStale = false;
    Body* body = AttachedBody().Pointer();
    // A body that has not entered the world yet has nothing to attach to. Its Enter refreshes the
    // colliders again.
    if (!IsRunning() || (body && !body->simulated)) return Leave();
    const Transform wanted = body ? PlacementIn(*body->node, *node) : node->ToWorld();
    // A moving body does not change the placement within it, so its colliders get no further than
    // this.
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
    PhysicsWorld& world = PhysicsWorld::Current();
    b2BodyDef still;
    still.enabled = !IsTrigger();
    // A trigger stands alone even if it has an owner. The owner is still recorded, and its list of
    // colliders still includes the trigger.
    const bool standsAlone = !owner || IsTrigger();
    ForEachPiece(shape, placement, [&](const b2Shape& piece) {
        definition.shape = &piece;
        // The stand lies at the origin without a turn, as the placement is already worked into the
        // piece. CreateFixture copies the shape, so `piece` need not outlive this call.
        b2Body* holder = standsAlone ? stands.emplace_back(world.box.CreateBody(&still)) : owner->simulated;
        fixtures.push_back(holder->CreateFixture(&definition));
    });
    if (IsTrigger()) {
        for (b2Fixture* fixture : fixtures) {
            // A chain has one child for each edge: four points in a row make three. The id of -1
            // tells PlaceTriggerPieces that the piece is not in the tree yet.
            for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                triggerPieces.push_back({.proxy = {.fixture = fixture, .childIndex = child, .proxyId = -1}});
            }
        }
        PlaceTriggerPieces();
    }
    if (owner) {
        owner->colliders.push_back(this);
        owner->ApplyMass();
    }
    MarkForSearch();
}

// Adds new pieces to the tree and moves those already there. At least one fixture has to exist,
// and the place of the first serves for all of them.
void Collider::PlaceTriggerPieces() {
    TriggerTree& tree = PhysicsWorld::Current().triggers;
    const b2Transform place = PhysicsWorld::PlaceOf(*fixtures.front());
    for (TriggerPiece& piece : triggerPieces) {
        b2AABB bounds;
        piece.proxy.fixture->GetShape()->ComputeAABB(&bounds, place, piece.proxy.childIndex);
        if (piece.proxy.proxyId < 0) {
            piece.proxy.aabb = bounds;
            tree.Add(piece, Layer());
        } else {
            tree.Move(piece, bounds);
        }
    }
}

// The pieces leave the tree while their fixtures still exist, and the fixtures go before the
// stands, because destroying a body frees its fixtures too.
void Collider::RemoveFixtures() {
    PhysicsWorld& world = PhysicsWorld::Current();
    for (const TriggerPiece& piece : std::exchange(triggerPieces, {})) world.triggers.Remove(piece);
    for (b2Fixture* fixture : std::exchange(fixtures, {})) fixture->GetBody()->DestroyFixture(fixture);
    for (b2Body* stand : std::exchange(stands, {})) world.box.DestroyBody(stand);
    if (!owner) return;
    std::erase(owner->colliders, this);
    // Box2D resets the mass whenever a fixture is destroyed, so the owner has to apply its own
    // again.
    std::exchange(owner, nullptr)->ApplyMass();
}

// Unlike a rebuilding in Refresh, this also ends all touches.
void Collider::Leave() {
    RemoveFixtures();
    PhysicsWorld::Current().touches.EndAll(*this);
}

void Collider::Refilter() {
    MarkForSearch();
    if (IsTrigger()) {
        for (TriggerPiece& piece : triggerPieces) PhysicsWorld::Current().triggers.SetLayer(piece, Layer());
        return;
    }
    // Box2D only marks the existing contacts for another look at the filter, which comes with the
    // next step.
    for (b2Fixture* fixture : fixtures) {
        fixture->Refilter();
        fixture->GetBody()->SetAwake(true);
    }
}

#pragma once

#include <variant>

#include "Engine/Physics/Body.h"
#include "Engine/Physics/TriggerTree.h"

// Shapes lie in the space of the collider's node.
struct CircleShape {
    float radius = 0.5f;
    Vec2 centre{0};
};
struct BoxShape {
    Vec2 size{1};
    Vec2 centre{0};
};
struct CapsuleShape {
    Vec2 from{0}, to{0};
    float radius = 0.5f;
};
/// Convex, with at most eight corners.
struct PolygonShape {
    std::vector<Vec2> corners;
};
/// A surface without seams. Walking along the points, the open side is on the left: lay ground from left to right.
struct ChainShape {
    std::vector<Vec2> points;
};
using Shape = std::variant<CircleShape, BoxShape, CapsuleShape, PolygonShape, ChainShape>;

/// What a surface is like. Colliders may share one; a change reaches all of them, and the contacts they already have.
class PhysicsMaterial {
public:
    explicit PhysicsMaterial(float friction = 0.4f, float bounce = 0) : friction(friction), bounce(bounce) {}

    float Friction() const { return friction; }
    float Bounce() const { return bounce; }
    void SetFriction(float friction);

private:
    float friction, bounce;
};

enum class Contact { Solid, Trigger };

/// A shape of the nearest body at or above its node; static without one. Its tag and layer are its own node's.
class Collider : public Component {
public:
    explicit Collider(Shape shape, Contact contact = Contact::Solid, std::shared_ptr<PhysicsMaterial> material = {});

    bool IsTrigger() const { return contact == Contact::Trigger; }
    int Layer() const { return node->Layer(); }
    Ref<Body> AttachedBody() const { return GetAbove<Body>(); }

protected:
    void OnWake() override;
    void OnResume() override { MarkStale(); }
    void OnSuspend() override { Leave(); }
    void OnMoved() override { MarkStale(); }
    void OnScaled() override { MarkStale(); }
    void OnReparented() override { MarkStale(); }
    void OnLayerChanged() override { Refilter(); }

private:
    friend class Body;
    friend class PhysicsWorld;
    friend class Touches;

    static Collider& Of(b2Fixture* fixture);

    void MarkStale();
    void Refresh();
    void RemoveFixtures();
    void Leave();
    void Refilter();
    void MarkForSearch();
    /// Follows the owner in the world's tree of triggers.
    void PlaceTriggerPieces();
    bool IsDynamic() const { return owner && owner->Type() == BodyType::Dynamic; }

    Shape shape;
    Contact contact;
    std::shared_ptr<PhysicsMaterial> material;
    /// The serial of its `CollisionGroup`, or 0. Settled when it first wakes.
    std::optional<uint64_t> group;

    std::vector<b2Fixture*> fixtures;
    /// Whose fixtures they are; null for a static collider's.
    Body* owner = nullptr;
    /// A static collider's fixtures stand on bodies of their own, one each. Box2D walks a body's contacts for every
    /// pair that it finds, and a track's ground would otherwise hold hundreds. A trigger's stand is switched off, so
    /// that Box2D leaves it alone, and its pieces are in the world's tree of triggers.
    std::vector<b2Body*> stands;
    std::vector<TriggerPiece> triggerPieces;
    /// From the node's space to the owner's, as the fixtures were made.
    Transform placement;
    std::vector<Collider*> touched;
    bool isStale = false, awaitsSearch = false;
};

/// Colliders that wake at or below its node never meet each other: one car, one zombie. A torn-off limb stays a member.
class CollisionGroup : public Component {};

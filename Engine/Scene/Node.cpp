/*
 * Keeps the tree, the places in it and which nodes are live. A new place first drops the world
 * transforms kept below it and then tells the running components. A new parent or switch first
 * spreads liveness through the whole branch, and only then calls the components it reached, so
 * their callbacks find the branch already settled.
 */
#include "Engine/Scene/Node.h"

#include <utility>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneTree.h"

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

void Node::SetLayer(int value) {
    layer = value;
    for (const auto& component : components) {
        if (component->running) component->OnLayerChanged();
    }
}

Ref<Node> Node::Child(int index) const { return size_t(index) < children.size() ? children[index].get() : nullptr; }

Ref<Node> Node::AddChild(std::string childName, Vec2 localPosition) {
    Adopt(std::make_unique<Node>(std::move(childName)));
    Node& child = *children.back();
    child.position = localPosition;
    // Nothing needs waking, since the child has no components yet; `Attach` wakes each as it is
    // added.
    child.live = live;
    return &child;
}

void Node::SetParent(Ref<Node> newParent) {
    // Read while the old parent still defines them.
    const Vec2 worldPosition = Position(), worldScale = Scale();
    const float worldAngle = Angle();
    (newParent ? *newParent : *Scene::Root()).Adopt(LeaveParent());
    Settle(worldPosition, worldAngle);
    // A world scale of 2 under a parent scaled by 0.5 becomes a local 4. Under a zero scale no
    // local value could keep it, so the old one stays.
    if (const Vec2 inherited = parent->Scale(); inherited.x != 0 && inherited.y != 0) scale = worldScale / inherited;
    ForgetWorld();
    Tell(&Component::OnReparented);
    UpdateLiveness();
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    child->ForgetWorld();
    children.push_back(std::move(child));
}

std::unique_ptr<Node> Node::LeaveParent() {
    ForgetWorld();
    auto& siblings = std::exchange(parent, nullptr)->children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Taken out before the erase, which would otherwise destroy this node.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::SetActive(bool value) {
    active = value;
    UpdateLiveness();
}

void Node::BuildWhenShown(Template build) {
    // Hidden before the build is set, because a live node going to sleep would run a pending build
    // at once.
    SetActive(false);
    pendingBuild = std::move(build);
}

void Node::UpdateLiveness() {
    std::vector<Ref<Component>> changed;
    SpreadLiveness(isRoot || (parent && parent->live), changed);
    for (const auto& component : changed) component->UpdateRunning();
    if (!live) {
        for (const auto& component : changed) component->OnSleep();
        return;
    }
    SceneTree::SortByStartOrder(changed);
    for (const auto& component : changed) {
        // An earlier `OnWake` in this loop may have hidden the node again.
        if (component->node->live) component->OnWake();
    }
}

void Node::SpreadLiveness(bool isParentLive, std::vector<Ref<Component>>& changed) {
    // A branch that keeps its state is cut off here, such as an inactive child under a waking
    // parent.
    if (live == (isParentLive && active && !isDormant)) return;
    // Runs while `live` is still false, so what it adds stays asleep and is then collected below
    // with the rest. It is emptied before the call and so runs once.
    if (pendingBuild) std::exchange(pendingBuild, {})(this);
    live = !live;
    for (const auto& component : components) changed.emplace_back(component.get());
    for (const auto& child : children) child->SpreadLiveness(live, changed);
}

// Takes ownership. On a live node the component resumes and wakes before `Add` returns.
void Node::Attach(Component* component) {
    components.emplace_back(component);
    component->node = this;
    component->UpdateRunning();
    if (live) component->OnWake();
}

void Node::Tell(void (Component::*news)()) {
    if (!live) return;
    for (const auto& component : components) {
        if (component->running) (*component.*news)();
    }
    for (const auto& child : children) child->Tell(news);
}

void Node::Visit(Hidden hidden, const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const auto& child : children) {
        if (child->active || hidden == Hidden::Include) child->Visit(hidden, visit);
    }
}

void Node::SetLocalPosition(Vec2 value) {
    if (std::exchange(position, value) == value) return;
    ForgetWorld();
    Tell(&Component::OnMoved);
}

void Node::SetLocalAngle(float degrees) {
    if (std::exchange(angle, degrees) == degrees) return;
    ForgetWorld();
    Tell(&Component::OnMoved);
}

void Node::SetLocalScale(Vec2 value) {
    if (std::exchange(scale, value) == value) return;
    ForgetWorld();
    Tell(&Component::OnScaled);
}

float Node::Angle() const {
    float sum = 0;
    for (const Node* each = this; each; each = each->parent) sum += each->angle;
    return WrapAngle(sum);
}

Vec2 Node::Scale() const { return parent ? parent->Scale() * scale : scale; }

void Node::SetPosition(Vec2 value) { SetLocalPosition(FromWorld(value)); }

void Node::SetAngle(float degrees) { SetLocalAngle(parent ? degrees - parent->Angle() : degrees); }

void Node::Settle(Vec2 worldPosition, float worldAngle) {
    position = FromWorld(worldPosition);
    angle = parent ? worldAngle - parent->Angle() : worldAngle;
    ForgetWorld();
}

Vec2 Node::FromWorld(Vec2 worldPosition) const {
    // Under a plain parent at (3, 0), unturned and unscaled, the world point (5, 0) becomes the
    // local (2, 0).
    return parent ? parent->ToWorld().Inverse() * worldPosition - AnchorPoint() : worldPosition;
}

Vec2 Node::AnchorPoint() const {
    if (!layout || !parent) return Vec2(0);
    // The pivot also picks the point between the anchors: from 0 to 1 with a pivot of 0.5, it is
    // the middle of the parent's box.
    return parent->Box().At(glm::mix(layout->anchorMin, layout->anchorMax, layout->pivot));
}

Transform Node::ToParent() const { return Transform::Of(AnchorPoint() + position, angle, scale); }

Transform Node::ToWorld() const {
    for (const Node* each = this; each; each = each->parent) {
        if (each->layout) return parent ? parent->ToWorld() * ToParent() : ToParent();
    }
    return PlainWorld();
}

const Transform& Node::PlainWorld() const {
    if (!isWorldKnown) {
        world = parent ? parent->PlainWorld() * ToParent() : ToParent();
        isWorldKnown = true;
    }
    return world;
}

void Node::ForgetWorld() {
    // Stopping here misses nothing: `PlainWorld` fills in the parent before the child, so below an
    // unknown node none is known.
    if (!std::exchange(isWorldKnown, false)) return;
    for (const auto& child : children) child->ForgetWorld();
}

Rect Node::Box() const {
    if (!layout) return {};
    const Vec2 span = layout->anchorMax - layout->anchorMin;
    // Anchors from 0 to 1 in a parent 100 wide, with a size of -20, give 80.
    const Vec2 size = span == Vec2(0) || !parent ? layout->size : layout->size + span * parent->Box().Size();
    // The node sits at the pivot: a width of 80 with a pivot of 0.25 runs from -20 to 60.
    return {-size * layout->pivot, size * (1.f - layout->pivot)};
}

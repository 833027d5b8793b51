#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Layout.h"
#include "Engine/Scene/Ref.h"

class Component;
class Node;

/// Fills a fresh node with children and components. Nothing in it wakes before the function has returned.
using Template = std::function<void(Ref<Node>)>;

enum class Hidden { Skip, Include };

/// One element of a scene's tree: a place, and the components that give it looks, physics and rules.
class Node final : public Object {
public:
    std::string name;
    /// A text that lives for ever, such as a literal.
    std::string_view tag;
    /// Among pictures of one sorting order, a greater z lies further back. It adds up down the tree.
    float z = 0;
    /// Fades everything drawn at and below this node.
    float opacity = 1;
    std::optional<Layout> layout;

    explicit Node(std::string name);
    ~Node() override;

    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    /// The physics layer, 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int value);

    // The tree.
    Ref<Node> Parent() const { return parent; }
    /// Empty when there is no such child.
    Ref<Node> Child(int index) const;
    int ChildCount() const { return int(children.size()); }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    /// For builders. To add something with behaviours to a running scene, use `Scene::Spawn`.
    Ref<Node> AddChild(std::string childName, Vec2 localPosition = {});
    /// Becomes the last child of `newParent`, or of the scene when that is empty, keeping its place in the world.
    void SetParent(Ref<Node> newParent);
    void Detach() { SetParent({}); }

    // Being shown.
    void SetActive(bool value);
    /// This node's own switch.
    bool IsActive() const { return active; }
    /// Active, under active parents, in a scene that has been built.
    bool IsLive() const { return live; }
    /// Hides the node and puts `build` off until it first wakes, so that what is never shown is never built.
    void BuildWhenShown(Template build);

    // Place. Setting any of these carries the bodies below along.
    Vec2 LocalPosition() const { return position; }
    float LocalAngle() const { return WrapAngle(angle); }
    Vec2 LocalScale() const { return scale; }
    void SetLocalPosition(Vec2 value);
    void SetLocalAngle(float degrees);
    void SetLocalScale(Vec2 value);
    void SetLocalScale(float value) { SetLocalScale(Vec2(value)); }

    Vec2 Position() const { return ToWorld().origin; }
    /// In [0, 360).
    float Angle() const;
    Vec2 Scale() const;
    Vec2 Right() const { return Direction(Angle()); }
    void SetPosition(Vec2 value);
    void SetAngle(float degrees);
    /// Takes the place that a simulation found for it: no component is told.
    void Settle(Vec2 worldPosition, float worldAngle);

    Transform ToParent() const;
    Transform ToWorld() const;
    /// In the node's own space; a point without a `layout`.
    Rect Box() const;

    // Components.
    template <class T, class... Arguments>
    Ref<T> Add(Arguments&&... arguments) {
        T* component = new T(std::forward<Arguments>(arguments)...);
        Attach(component);
        return component;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first one on this node; empty without one.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    /// The nearest one at or above this node.
    template <class T>
    Ref<T> GetAbove() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetAbove<T>();
    }
    /// The first one at or below this node.
    template <class T>
    Ref<T> GetBelow(Hidden hidden = Hidden::Skip) const {
        Ref<T> found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if ((*child)->active || hidden == Hidden::Include) found = (*child)->GetBelow<T>(hidden);
        }
        return found;
    }
    /// All of them at and below this node, in tree order.
    template <class T>
    std::vector<Ref<T>> Collect(Hidden hidden = Hidden::Skip) {
        std::vector<Ref<T>> found;
        Visit(hidden, [&](Node& each) {
            for (const auto& component : each.components) {
                if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
            }
        });
        return found;
    }
    /// This node, then those below it in tree order. `visit` must not change the tree.
    void Visit(Hidden hidden, const std::function<void(Node&)>& visit);

private:
    friend class SceneTree;

    void Attach(Component* component);
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> LeaveParent();
    Vec2 AnchorPoint() const;
    Vec2 FromWorld(Vec2 worldPosition) const;
    void Tell(void (Component::*news)());
    void UpdateLiveness();
    void SpreadLiveness(bool isParentLive, std::vector<Ref<Component>>& changed);
    /// `ToWorld` where no layout lies at or above the node.
    const Transform& PlainWorld() const;
    /// After a change of place, scale or parent.
    void ForgetWorld();

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    Template pendingBuild;
    Vec2 position{0}, scale{1};
    float angle = 0;
    int layer = 0;
    /// Kept only where no layout lies at or above: a layout may change unseen, but places, scales and parents are
    /// set here. Once it is known, so is the parent's.
    mutable Transform world;
    mutable bool isWorldKnown = false;
    bool active = true, live = false;
    /// Keeps the node asleep while it is being built.
    bool isDormant = false;
    bool isRoot = false;
};

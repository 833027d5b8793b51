#pragma once

#include "Engine/Scene/Node.h"

/// Something that a node has. The node owns it.
class Component : public Object {
public:
    Ref<Node> node;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on a live node.
    bool IsRunning() const { return running; }

    bool HasTag(std::string_view tag) const { return node->HasTag(tag); }
    Vec2 Position() const { return node->Position(); }
    template <class T>
    Ref<T> Get() const {
        return node->Get<T>();
    }
    template <class T>
    Ref<T> GetAbove() const {
        return node->GetAbove<T>();
    }
    template <class T>
    Ref<T> GetBelow(Hidden hidden = Hidden::Skip) const {
        return node->GetBelow<T>(hidden);
    }

protected:
    // For the engine's own components. When a branch wakes, all its nodes are live before the first `OnResume`,
    // these come in tree order, and the last of them precedes every `OnWake`.

    /// It has begun to run.
    virtual void OnResume() {}
    /// It has ceased to run; this also precedes its destruction.
    virtual void OnSuspend() {}
    /// Its node has become live, or ceased to be, whether or not it is enabled itself.
    virtual void OnWake() {}
    virtual void OnSleep() {}

    // These reach running components only.

    /// The position or angle of its node, or of one above, has been set.
    virtual void OnMoved() {}
    virtual void OnScaled() {}
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

private:
    friend class Node;

    void UpdateRunning();

    bool enabled = true, running = false;
};

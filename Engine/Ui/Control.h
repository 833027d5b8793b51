#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/Ui/Binding.h"
#include "Engine/Ui/Input.h"

/// Something to be operated. It gets the pointers that land on an image at or below its node.
class Control : public Behaviour {
public:
    /// Each of them presses it while it is reachable.
    std::vector<Key> keys;
    /// As soon as it comes into reach, it is pressed by a key of its own that is down already, or by a finger whose
    /// control has just been hidden above it. A pedal must not stay dead under a foot.
    bool catchesHeld = false;

    /// The names of the operations bound to it.
    virtual std::vector<std::string> Names() const = 0;
    /// A point of the canvas at which a pointer would reach it; none when it is hidden, off screen or covered.
    std::optional<Vec2> ReachablePoint() const;

    // Points are on the canvas.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    /// `isTap`: it was let go on the control, not dragged off, hidden or taken over.
    virtual void OnRelease(bool /*isTap*/) {}
    /// Whether a drag that begins on it stays with it inside a scroll panel.
    virtual bool KeepsDrags() const { return false; }

protected:
    static void RunAll(const std::vector<Binding>& bindings);
    static std::vector<std::string> NamesOf(std::initializer_list<const std::vector<Binding>*> lists);
    Vec2 ToLocal(Vec2 point) const { return node->ToWorld().Inverse() * point; }
};

/// The topmost node whose running image takes a pointer at that point of the canvas.
Ref<Node> NodeUnder(Vec2 point);
/// The nearest running control at or above the node.
Ref<Control> ControlOf(Ref<Node> node);

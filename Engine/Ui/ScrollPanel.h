#pragma once

#include "Engine/Ui/Control.h"

enum class Axis { Horizontal, Vertical };

/// Lets the player drag `content`, a child of its node, along one axis. The game may set the content's position too.
class ScrollPanel : public Control {
public:
    Ref<Node> content;
    Axis axis = Axis::Vertical;
    /// Keeps the content's box over the panel's. Only such a panel glides on after a drag and follows the wheel.
    bool isClamped = true;
    std::vector<Binding> onDragBegin, onDragEnd;

    /// Moves the content so that a node in it is in the middle, as far as it can.
    void Reveal(const Node& item);
    void Turn(float notches);
    /// Ends the glide that follows a drag.
    void Halt() { speed = 0; }

    std::vector<std::string> Names() const override { return {}; }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool isTap) override;
    void OnLateFrame() override;

private:
    void Shift(float distance);

    float lastPoint = 0, draggedThisFrame = 0, speed = 0;
    int holders = 0;
    bool isDragged = false;
};

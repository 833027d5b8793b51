#pragma once

#include "Engine/Ui/Control.h"
#include "Engine/Ui/Image.h"

/// A value from 0 to 1 along its node's width. Without bindings it only shows the value.
class Slider : public Control {
public:
    /// Both may be absent. The handle is a node with a layout, which is anchored at the value in its parent's box.
    Ref<Image> fillImage;
    Ref<Node> handle;
    /// Run when the player moves it, not when the game does.
    std::vector<Binding> onChange;

    float Value() const { return value; }
    void SetValue(float share);

    std::vector<std::string> Names() const override { return NamesOf({&onChange}); }
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    bool KeepsDrags() const override { return !onChange.empty(); }

private:
    float value = 0;
};

#pragma once

#include "Engine/Ui/Control.h"

/// A control that is tapped, or held like a pedal.
class Button : public Control {
public:
    std::vector<Binding> onTap;
    /// A release follows every press, also when the button is hidden or the focus is lost.
    std::vector<Binding> onPress, onRelease;

    std::vector<std::string> Names() const override { return NamesOf({&onTap, &onPress}); }
    void OnPress(Vec2 point) override;
    void OnRelease(bool isTap) override;

private:
    /// A finger and a key may hold it together.
    int holders = 0;
};

/// A button that is on or off.
class Toggle : public Button {
public:
    bool isOn = false;
    /// Shown while it is on.
    Ref<Node> mark;

    void OnRelease(bool isTap) override;
};

#pragma once

#include "Engine/Ui/Control.h"
#include "Engine/Ui/Label.h"

/// A line of UTF-8 text. Whatever is typed goes to the field that is reachable.
class TextInput : public Control {
public:
    std::string text;
    /// In characters.
    int limit = 32;
    Ref<Label> label;
    /// Shown while there is no text; may be absent.
    Ref<Node> hint;
    /// Run by the Enter key.
    std::vector<Binding> onConfirm;

    /// The field that typing goes to, if there is one.
    static Ref<TextInput> Focused();

    void Type(std::string_view utf8);
    void Compose(std::string utf8) { unfinished = std::move(utf8); }
    void Press(Key key);

    std::vector<std::string> Names() const override { return {}; }
    void OnLateFrame() override;

protected:
    void OnSuspend() override;

private:
    std::string unfinished;
    float blinkTime = 0;
    bool hasFocus = false;
};

/*
 * Typing extends the text, Backspace shortens it, and each late frame writes it to the label with
 * any unfinished composition and a blinking cursor. Focus is simply being reachable, and the
 * device hears of it only when it changes.
 */
#include "Engine/Ui/TextInput.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Services/Device.h"

namespace {

// Continuation bytes have the form 10xxxxxx: of the bytes C3 A9, only C3 begins a character.
bool BeginsCharacter(unsigned char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace

Ref<TextInput> TextInput::Focused() {
    for (const auto& field : Scene::Root()->Collect<TextInput>()) {
        if (field->ReachablePoint()) return field;
    }
    return {};
}

void TextInput::Type(std::string_view utf8) {
    unfinished.clear();
    auto length = std::ranges::count_if(text, BeginsCharacter);
    for (const unsigned char byte : utf8) {
        if (byte < ' ' || byte == 127) continue;
        // Counting at first bytes only means that the limit never cuts a character in two.
        if (BeginsCharacter(byte) && ++length > limit) return;
        text += char(byte);
    }
}

void TextInput::Press(Key key) {
    // During a composition, Enter and Backspace are left to the input method.
    if (!unfinished.empty()) return;
    if (key == Key::Enter) RunAll(onConfirm);
    if (key != Key::Backspace) return;
    while (!text.empty() && !BeginsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void TextInput::OnLateFrame() {
    const bool isReachable = ReachablePoint().has_value();
    if (std::exchange(hasFocus, isReachable) != isReachable) Device::Current().WantText(hasFocus);
    blinkTime = std::fmod(blinkTime + Clock::UnscaledFrameTime(), 1.f);
    label->text = text + unfinished + (hasFocus && blinkTime < 0.5f ? "|" : "");
    if (hint) hint->SetActive(text.empty() && unfinished.empty());
}

void TextInput::OnSuspend() {
    if (std::exchange(hasFocus, false)) Device::Current().WantText(false);
}

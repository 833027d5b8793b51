/*
 * Builds every button in layers. DippingButton makes a node take pointers and shrink while held;
 * Tappable and Holdable add the caller's actions to that. BlankButton puts a tappable face and an
 * empty `top` group together, and the remaining builders fill that group with an icon, a label or
 * both, sized by its height.
 */
#include "Scenes/Widgets/Kit.h"
#include "Scripts/Game/Settings.h"

namespace Kit {

namespace {

// Indexed by the value of Face, so the order must be that of the enum.
constexpr std::array FaceSprites{"Ui/Kit/button-buy", "Ui/Kit/button-race", "Ui/Kit/button-select",
                                 "Ui/Kit/button-special", "Ui/Kit/button-neutral"};
// The lower edge of the face, which `top` leaves free.
constexpr float LipHeight = 14;
constexpr float Dip = 0.94f;

// A node without a picture gets a clear one, as it is the image that takes the pointer.
Ref<Button> DippingButton(Ref<Node> node) {
    const auto image = node->Get<Image>();
    (image ? image : node->Add<Image>(Sprite(), Clear))->takesPointer = true;
    const auto button = node->Add<Button>();
    // Shared because each handler captures by copy: the scale stored on press must be seen on
    // release.
    const auto restingScale = std::make_shared<Vec2>();
    button->onPress.push_back({{}, [=] {
                                   *restingScale = node->LocalScale();
                                   node->SetLocalScale(*restingScale * Dip);
                               }});
    // A clip may have scaled the node meanwhile, and then it has the last word.
    button->onRelease.push_back({{}, [=] {
                                     // True only if the scale is still the one set on press. From
                                     // 1 it dips to 0.94 and returns to 1; if a clip has set it to
                                     // 1.03 meanwhile, it stays at 1.03.
                                     if (node->LocalScale() == *restingScale * Dip) node->SetLocalScale(*restingScale);
                                 }});
    return button;
}

float TopHeight(const PushButton& button) { return button.top->Box().Size().y; }

// A button 96 high has a top of 96 - 4 - 14 = 78, and 0.68 of that, 53, is cut to 44. One 60 high
// gets 0.68 * 42, about 28.6.
float CaptionSize(const PushButton& button) { return std::min(0.68f * TopHeight(button), 44.f); }

}  // namespace

Ref<Button> Tappable(Ref<Node> node, Binding action, Click click) {
    const auto button = DippingButton(node);
    // Added ahead of the action, so the click comes first in the list.
    if (click == Click::Heard) button->onTap.push_back({{}, Settings::Click});
    button->onTap.push_back(std::move(action));
    return button;
}

Ref<Button> Holdable(Ref<Node> node, Binding press, Binding release, std::vector<Key> keys) {
    const auto button = DippingButton(node);
    button->onPress.push_back(std::move(press));
    button->onRelease.push_back(std::move(release));
    button->keys = std::move(keys);
    return button;
}

PushButton BlankButton(Ref<Node> parent, Face face, Place place, Binding action, Click click) {
    // Art switches pointers off for the face, and Tappable below switches them on again.
    const auto image = Art(parent, FaceSprites[int(face)], place);
    // `icon` and `label` stay empty until one of the other builders sets them.
    return {.node = image->node,
            .button = Tappable(image->node, std::move(action), click),
            .face = image,
            .top = Group(image->node, "Top", Fill(10, 4, 10, LipHeight))};
}

PushButton TextButton(Ref<Node> parent, Face face, Caption text, Place place, Binding action, Click click) {
    PushButton button = BlankButton(parent, face, place, std::move(action), click);
    button.label = Line(button.top, std::move(text), CaptionSize(button), Fill(10, 0, 10, 0));
    return button;
}

PushButton IconButton(Ref<Node> parent, Face face, std::string_view icon, Place place, Binding action, Click click) {
    PushButton button = BlankButton(parent, face, place, std::move(action), click);
    button.icon = Icon(button.top, icon, Fill(0.07f * TopHeight(button)));
    return button;
}

PushButton IconTextButton(Ref<Node> parent, Face face, std::string_view icon, Caption text, Place place, Binding action,
                          Click click) {
    PushButton button = BlankButton(parent, face, place, std::move(action), click);
    const float side = std::min(0.86f * TopHeight(button), 72.f);
    button.icon = Icon(button.top, icon, At(Anchor::Left, {8, 0}, Vec2(side)));
    // The icon ends at side + 8, which leaves a gap of 6 before the text.
    button.label = Line(button.top, std::move(text), CaptionSize(button), Fill(side + 14, 0, 10, 0));
    return button;
}

PushButton TileButton(Ref<Node> parent, Face face, std::string_view icon, Caption text, Place place, Binding action,
                      Click click) {
    constexpr float StripHeight = 38;
    PushButton button = BlankButton(parent, face, place, std::move(action), click);
    // Made before the icon and label so that it lies beneath them. It reaches 4 beyond `top` on
    // both sides, which leaves 6 to the edges of the face.
    const auto strip = Art(button.top, {}, Across(Anchor::Bottom, 4, StripHeight, -4), Black.WithAlpha(0.26f))->node;
    // The strip starts 4 up and is 38 high, so a lower margin of 42 makes the icon end exactly
    // where the strip begins.
    button.icon = Icon(button.top, icon, Fill(0, 3, 0, StripHeight + 4));
    button.label = Line(strip, std::move(text), 24, Fill(6, 0, 6, 0));
    return button;
}

}  // namespace Kit

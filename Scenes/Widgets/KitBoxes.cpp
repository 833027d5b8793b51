/*
 * Turns simple measures into places, and builds the boxes, pictures and texts that the other
 * widgets are made of. Group creates the child node and gives it its layout; Art adds a picture to
 * one and Line a label. The remaining functions are mostly variants of those, with another sprite,
 * colour or setting.
 */
#include "Scenes/Widgets/Kit.h"

Place At(Vec2 offset, Vec2 size) { return At(Anchor::Centre, offset, size); }

Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
    // A position is that of the centre, so half the size is added on the side away from the
    // anchor. With TopLeft, {20, -20} and a size of 100 by 50, the centre lies at (70, -45) from
    // the corner.
    return {{size, anchor, anchor}, offset + (Anchor::Centre - anchor) * size};
}

Place Fill(float margin) { return Fill(margin, margin, margin, margin); }

Place Fill(float left, float top, float right, float bottom) {
    // The box is stretched between two corners, so its size is what is added to the parent's:
    // Fill(36, 92, 36, 42) makes it 72 narrower and 134 lower, and moves the centre down by 25.
    return {{{-left - right, -top - bottom}, Anchor::BottomLeft, Anchor::TopRight},
            Vec2(left - right, bottom - top) / 2.f};
}

Place Across(Vec2 anchor, float y, float height, float margin) {
    // `y` is measured between the matching edges. At the bottom, a y of 4 and a height of 38 put
    // the centre at 23. A negative margin reaches beyond the parent.
    return {{{-2 * margin, height}, {0, anchor.y}, {1, anchor.y}}, {0, y + (0.5f - anchor.y) * height}};
}

namespace Kit {

Ref<Node> Screen(Ref<Node> scene, std::string name, int order) {
    const auto node = Group(scene, std::move(name), At({}, Canvas::Size()));
    node->Add<Canvas>(order);
    return node;
}

Ref<Node> Group(Ref<Node> parent, std::string name, Place place) {
    const auto node = parent->AddChild(std::move(name), place.position);
    node->layout = place.layout;
    return node;
}

Ref<Image> Art(Ref<Node> parent, Sprite sprite, Place place, Colour tint) {
    const auto image = Group(parent, "Art", place)->Add<Image>(sprite, tint);
    // Lets presses reach what lies beneath. Widgets that build on Art and need input, such as
    // buttons and fields, turn it on again.
    image->takesPointer = false;
    return image;
}

Sprite IconSprite(std::string_view name) { return std::string("Ui/Icons/").append(name); }

Ref<Image> Icon(Ref<Node> parent, std::string_view name, Place place) { return Art(parent, IconSprite(name), place); }

Ref<Node> Panel(Ref<Node> parent, Place place) {
    return Group(parent, "Panel", place)->Add<Image>("Ui/Kit/panel")->node;
}

Ref<Node> Well(Ref<Node> parent, Place place) { return Art(parent, "Ui/Kit/well", place)->node; }

Ref<Node> Card(Ref<Node> parent, Place place) { return Art(parent, "Ui/Kit/row", place)->node; }

Ref<Image> Cover(Ref<Node> parent, std::string name, Colour colour) {
    // Does not use Art, since that would let the pointers through.
    return Group(parent, std::move(name), Fill())->Add<Image>(Sprite(), colour);
}

Ref<Node> Badge(Ref<Node> button, Caption text) {
    // Its own corner lies 14 right of and 18 above the button's, so it hangs over the edge.
    const auto badge = Art(button, "Ui/Kit/badge", At(Anchor::TopRight, {14, 18}, {52, 52}))->node;
    Line(badge, std::move(text), 30, Fill(6, 2, 6, 6));
    Throb(badge, 1.15f);
    return badge;
}

Ref<Node> Hide(Ref<Node> node) {
    node->SetActive(false);
    return node;
}

Ref<Label> Line(Ref<Node> parent, Caption text, float size, Place place, Vec2 align, Colour colour) {
    const auto label = Group(parent, "Label", place)->Add<Label>(std::move(text), size);
    label->align = align;
    label->colour = colour;
    return label;
}

Ref<Label> Heading(Ref<Node> parent, Caption text, float size, Place place, Vec2 align) {
    const auto label = Line(parent, std::move(text), size, place, align, Colour::Hex(0xffe566));
    label->shade = {1, 0.62f, 0.2f};
    return label;
}

Ref<Label> Paragraph(Ref<Node> parent, Caption text, float size, Place place, Vec2 align) {
    const auto label = Line(parent, std::move(text), size, place, align, Palette::Cream);
    label->wraps = true;
    label->isOutlined = false;
    return label;
}

Ref<Label> Counter(Ref<Node> parent, std::string_view icon, Place place) {
    // The place must have a fixed height: in a stretched one, such as Fill gives, this would be a
    // negative margin.
    const float height = place.layout.size.y;
    const auto well = Well(parent, place);
    // At a height of 50 the icon reaches from -15 to 41, and the number's box starts at 45.
    Icon(well, icon, At(Anchor::Left, {-0.3f * height, 2}, Vec2(1.12f * height)));
    return Line(well, 0, 0.56f * height, Fill(0.9f * height, 4, 18, 8));
}

}  // namespace Kit

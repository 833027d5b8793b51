/*
 * Builds the widgets that show or take a value. The functions make the pictures and then hand them
 * to a Slider, TextInput or ScrollPanel, which does the work from there; only Cells has no such
 * component and returns its images. Later children lie on top, so dark backings are made before
 * the parts that cover them.
 */
#include "Scenes/Widgets/Kit.h"

namespace Kit {

std::vector<Ref<Image>> Cells(Ref<Node> parent, int count, Colour colour, Place place) {
    // Slanted cells nest into each other.
    constexpr float Overlap = 5;
    const auto row = Group(parent, "Cells", place);
    std::vector<Ref<Image>> lit;
    for (int cell = 0; cell < count; ++cell) {
        // Each cell spans its share of the row, widened by the overlap. In a row of 500 with 5
        // cells, the second spans 100 to 200 and is drawn from 97.5 to 202.5, so neighbours share
        // 5 units.
        const Layout share{{Overlap, 0}, {float(cell) / float(count), 0}, {float(cell + 1) / float(count), 1}};
        const auto socket = Art(row, "Ui/Kit/cell", {share}, Palette::Unlit);
        // A child that fills its socket, so disabling this image uncovers the unlit cell.
        lit.push_back(Art(socket->node, "Ui/Kit/cell", Fill(), colour));
    }
    return lit;
}

Ref<Slider> Bar(Ref<Node> parent, Colour colour, Place place) {
    const auto trough = Art(parent, "Ui/Kit/bar", place, Palette::Outline)->node;
    Art(trough, "Ui/Kit/bar", Fill(3), Colour::Hex(0x2a2e42));
    const auto slider = trough->Add<Slider>();
    // Lies exactly over the dark inside, which shows wherever the fill does not reach.
    slider->fillImage = Art(trough, "Ui/Kit/bar", Fill(3), colour);
    slider->SetValue(0);
    return slider;
}

Ref<Slider> Dial(Ref<Node> parent, Place place, Binding onChange) {
    const auto node = Group(parent, "Dial", place);
    node->Add<Image>(Sprite(), Clear);
    const auto slider = node->Add<Slider>();
    // Only the fill is taken from this bar. The slider that answers to the knob is the one on the
    // dial's own node.
    slider->fillImage = Bar(node, Palette::Amber, Across(Anchor::Centre, 0, 32, -3))->fillImage;
    const auto knob = Art(node, "Ui/Kit/knob", At({0, -2}, {52, 68}));
    // Art has switched this off, but the knob has to be grasped.
    knob->takesPointer = true;
    slider->handle = knob->node;
    slider->onChange = {std::move(onChange)};
    slider->SetValue(0);
    return slider;
}

Ref<TextInput> Field(Ref<Node> parent, Caption hint, int limit, Place place) {
    const auto well = Well(parent, place);
    // A well is a decoration that ignores pointers, and a field must be tapped to be edited.
    well->Get<Image>()->takesPointer = true;
    const float size = 0.46f * well->Box().Size().y;
    const Place inside = Fill(26, 6, 26, 10);
    const auto field = well->Add<TextInput>();
    field->limit = limit;
    field->hint = Line(well, std::move(hint), size, Fill(40, 6, 26, 10), Anchor::Left, Colour::Hex(0x7d8798))->node;
    field->label = Line(well, "", size, inside, Anchor::Left);
    return field;
}

Ref<ScrollPanel> Scroller(Ref<Node> parent, Axis axis, float length, Place place) {
    const auto view = Group(parent, "Scroller", place);
    view->Add<Image>(Sprite(), Clear);
    view->Add<Mask>();
    // Each layout gives the length along its own axis and adds 0 across it, so the content is as
    // high or as wide as the view.
    const Layout row{{length, 0}, Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left};
    const Layout column{{0, length}, Anchor::TopLeft, Anchor::TopRight, Anchor::Top};
    const auto panel = view->Add<ScrollPanel>();
    panel->axis = axis;
    panel->content = Group(view, "Content", {axis == Axis::Horizontal ? row : column});
    return panel;
}

}  // namespace Kit

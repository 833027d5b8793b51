/*
 * Builds the parts of a lesson from the kit's widgets. OnShow, and the kit's endless motions, give
 * them unscaled clips that start by themselves, so a caller only has to show a node to set it
 * moving.
 */
#include "Scenes/Widgets/Lesson.h"

using namespace Kit;

namespace {

Clip& OnShow(Ref<Node> node) {
    const auto animation = Animate(node);
    animation->isUnscaled = animation->playsOnShow = true;
    return animation->Define();
}

}  // namespace

Ref<Node> Lesson::Cover(Ref<Node> layer) {
    // The negative margin makes the cover reach 400 units beyond the layer on all sides.
    const auto cover = Hide(Group(layer, "LessonCover", Fill(-400)));
    cover->Add<Image>(Sprite(), Palette::Dim.WithAlpha(0.6f));
    OnShow(cover).Opacity(cover, {{0, 0}, {0.2f, 1}});
    return cover;
}

Ref<Node> Lesson::Window(Ref<Node> layer, Place place, std::string_view icon, Caption title, Caption text,
                         float footer) {
    const auto panel = Hide(Panel(layer, place));
    TitlePlate(panel, std::move(title), 500);
    const auto picture = Group(panel, "Picture", At(Anchor::Left, {44, -22}, {170, 170}));
    Spin(Art(picture, "Ui/Kit/rays", Fill(-30), Palette::Gold.WithAlpha(0.55f))->node, 14);
    Icon(picture, icon, Fill(12));
    // Starts at 246, clear of the picture, which ends at 214. A footer of 100 makes the text end
    // 140 above the panel's lower edge.
    Paragraph(panel, std::move(text), 36, Fill(246, 86, 44, 40 + footer), Anchor::Left);

    panel->Add<AudioSource>("Sound/window-open")->playsOnShow = true;
    OnShow(panel).Scale(panel, {{0, 0.7f}, {0.3f, 1, Ease::Back}}).Opacity(panel, {{0, 0}, {0.15f, 1}});
    return panel;
}

Ref<Node> Lesson::Arrow(Ref<Node> parent, Vec2 anchor, Vec2 tip, float angle) {
    // Has no size, so the angle turns the arrow about its tip. The picture stands on that point
    // and bobs inside the turned node, and so moves along the arrow's own direction.
    const auto arrow = Hide(Group(parent, "Arrow", At(anchor, tip, {})));
    arrow->SetLocalAngle(angle);
    Bob(Art(arrow, "Ui/Kit/pointer", At(Anchor::Bottom, {}, {108, 135}))->node, {0, 34}, 0.7f);
    return arrow;
}

void Lesson::Ripple(Ref<Node> control, Sprite outline) {
    const auto ripple = Art(control, outline, Fill(-8), Palette::Gold)->node;
    // Adds 35 units on each side whatever the control's shape. A box of 140 by 70 is scaled by 1.5
    // and 2, to 210 by 140; one common factor would widen the long side more.
    const Vec2 widest = 1.f + 70.f / ripple->Box().Size();
    OnShow(ripple)
        .Stretch(ripple, {{0, Vec2(1)}, {0.9f, widest, Ease::Out}})
        .Opacity(ripple, {{0, 1}, {0.9f, 0, Ease::In}})
        .Loop();
}

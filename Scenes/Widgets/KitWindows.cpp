/*
 * Builds windows with their opening and closing clips, and gives nodes small motions. Everything
 * that moves goes through Animate, so a node has one animation however many functions touch it.
 * Endless turns that into a looping default clip, to which Bob, Throb and Spin add their curve.
 */
#include "Scenes/Widgets/Kit.h"
#include "Scripts/Game/Clips.h"

namespace Kit {

namespace {

Clip& Endless(Ref<Node> node) {
    const auto animation = Animate(node);
    animation->isUnscaled = animation->playsOnShow = true;
    return animation->Define().Loop();
}

}  // namespace

Window MakeWindow(Ref<Node> parent, std::string name, Caption title, Vec2 size) {
    constexpr float OpenTime = 0.28f, CloseTime = 0.16f;
    // The animation sits on this outer node, while HideWin only switches off the shade inside. The
    // node thus stays active, and ShowWin can be played on it again.
    const auto node = Hide(Group(parent, std::move(name)));
    const auto shade = Cover(node, "Shade", Palette::Dim)->node;
    const auto frame = Panel(shade, At({0, -10}, size));
    const auto body = Group(frame, "Body", Fill(36, 92, 36, 42));
    // Leaves room for the stripes at both ends: a window 920 wide gets a plate of 540, and one of
    // 600 gets the least, 340.
    const auto label = TitlePlate(frame, std::move(title), std::clamp(size.x - 380, 340.f, 720.f));

    const auto animation = Animate(node);
    animation->isUnscaled = animation->playsOnShow = true;
    // Switches the shade on first, since an earlier HideWin has left it off.
    animation->Define(Clips::ShowWin)
        .Active(shade, 0, true)
        .Opacity(shade, {{0, 0}, {CloseTime, 1}})
        .Scale(frame, {{0, 0.8f}, {OpenTime, 1, Ease::Back}});
    // The shade goes off only once it has faded; any sooner and the closing would not be seen.
    animation->Define(Clips::HideWin)
        .Opacity(shade, {{0, 1}, {CloseTime, 0}})
        .Scale(frame, {{0, 1}, {CloseTime, 0.86f, Ease::In}})
        .Active(shade, CloseTime, false);
    return {node, animation, frame, body, label};
}

PushButton CloseButton(const Window& window, Binding action) {
    return IconButton(window.frame, Face::Race, "close", At(Anchor::TopRight, {20, 22}, {92, 92}), std::move(action));
}

Ref<Label> TitlePlate(Ref<Node> panel, Caption title, float width) {
    // Rises 16 above the panel and reaches 78 down into it, short of a window's body, which starts
    // at 92.
    const auto head = Group(panel, "Title", At(Anchor::Top, {0, 16}, {width, 94}));
    // Made before the plate, which therefore covers the inner 34 units of each stripe.
    Art(head, "Ui/Kit/hazard", At(Anchor::Left, {-74, -10}, {108, 63}));
    Art(head, "Ui/Kit/hazard", At(Anchor::Right, {74, -10}, {108, 63}));
    const auto plate = Art(head, "Ui/Kit/plate", Fill())->node;
    return Line(plate, std::move(title), 44, Fill(36, 8, 36, 16));
}

Ref<Animation> Animate(Ref<Node> node) {
    const auto animation = node->Get<Animation>();
    return animation ? animation : node->Add<Animation>();
}

// Starts and ends at a scale of 1, so it suits nodes that rest at that size. It only defines the
// clip; the caller plays the animation returned.
Ref<Animation> Pulse(Ref<Node> node, float swell) {
    Animate(node)->Define().Scale(node, {{0, 1}, {0.08f, swell, Ease::Out}, {0.3f, 1}});
    return Animate(node);
}

void Bob(Ref<Node> node, Vec2 distance, float period) {
    // Read once, at this call, so the node must be in its final place before it is made to bob.
    const Vec2 rest = node->LocalPosition();
    Endless(node).Position(node, {{0, rest}, {period / 2, rest + distance}, {period, rest}});
}

void Throb(Ref<Node> node, float swell, float period) {
    Endless(node).Scale(node, {{0, 1}, {period / 2, swell}, {period, 1}});
}

// Linear keeps the speed even, so there is no jerk where one turn meets the next.
void Spin(Ref<Node> node, float period) { Endless(node).Angle(node, {{0, 0}, {period, -360, Ease::Linear}}); }

}  // namespace Kit

/*
 * Finds which control a point of the canvas belongs to. `NodeUnder` goes through the canvases from
 * the top down and `Topmost` through each tree; `ControlOf` then climbs from the node that was
 * hit. `ReachablePoint` uses the same search to test whether spots on a control lead back to it.
 */
#include "Engine/Ui/Control.h"

#include <ranges>

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"

namespace {

Node* Topmost(Node& node, Vec2 pointInParent) {
    if (!node.IsLive()) return nullptr;
    const Transform toParent = node.ToParent();
    // A node scaled to nothing has no inverse, and nothing in it can be hit.
    if (toParent.Determinant() == 0) return nullptr;
    const Vec2 point = toParent.Inverse() * pointInParent;
    const bool isInside = node.layout && node.Box().Contains(point);
    // Only a mask cuts its children off; otherwise they are tried even where the point lies
    // outside this node's box.
    if (!isInside && node.layout && node.Get<Mask>()) return nullptr;
    // The last child lies on top, and all children lie over the node's own image, which is
    // therefore tried last.
    for (const auto& child : std::views::reverse(node.Children())) {
        if (Node* hit = Topmost(*child, point)) return hit;
    }
    const Ref<Image> image = isInside ? node.Get<Image>() : Ref<Image>();
    return image && image->IsRunning() && image->takesPointer ? &node : nullptr;
}

}  // namespace

Ref<Node> NodeUnder(Vec2 point) {
    if (!Rect{-Canvas::Size() / 2.f, Canvas::Size() / 2.f}.Contains(point)) return {};
    const auto canvases = Canvas::All();
    for (const auto& canvas : std::views::reverse(canvases)) {
        if (Node* hit = Topmost(*canvas->node, point)) return hit;
    }
    return {};
}

Ref<Control> ControlOf(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        if (const auto control = node->Get<Control>(); control && control->IsRunning()) return control;
    }
    return {};
}

std::optional<Vec2> Control::ReachablePoint() const {
    // A badge or a neighbour may lie over the middle.
    constexpr Vec2 Spots[] = {{0.5f, 0.5f}, {0.1f, 0.5f}, {0.9f, 0.5f}, {0.5f, 0.9f}, {0.5f, 0.1f}};
    if (!IsRunning()) return {};
    for (const Vec2 spot : Spots) {
        const Vec2 point = node->ToWorld() * node->Box().At(spot);
        // An image lying over the spot makes it fail, even one without a control, unless it sits
        // below this control with no other running control between.
        if (ControlOf(NodeUnder(point)).Pointer() == this) return point;
    }
    return {};
}

void Control::RunAll(const std::vector<Binding>& bindings) {
    for (const Binding& binding : bindings) binding.run();
}

std::vector<std::string> Control::NamesOf(std::initializer_list<const std::vector<Binding>*> lists) {
    std::vector<std::string> names;
    for (const auto* bindings : lists) {
        for (const Binding& binding : *bindings) {
            if (!binding.name.empty()) names.push_back(binding.name);
        }
    }
    return names;
}

/*
 * Turns the pointer's place into a share of the node's width, shows it, then runs the bindings.
 */
#include "Engine/Ui/Slider.h"

void Slider::SetValue(float share) {
    // NaN, as 0 / 0 gives for a box without width, fails the comparison and becomes 0.
    value = share > 0 ? std::min(share, 1.f) : 0;
    if (fillImage) fillImage->fill = value;
    if (handle) handle->layout->anchorMin.x = handle->layout->anchorMax.x = value;
}

void Slider::OnDrag(Vec2 point) {
    if (onChange.empty()) return;
    const Rect box = node->Box();
    SetValue((ToLocal(point).x - box.min.x) / box.Size().x);
    RunAll(onChange);
}

/*
 * Moves a panel's content along one axis by drags, wheel notches and a glide after release.
 * `OnDrag` shifts the content at once and adds up the distance; `OnLateFrame` turns that sum into
 * a speed, which carries the content on once the drag has ended. All these movements pass through
 * `Shift`, which keeps clamped content within its limits.
 */
#include "Engine/Ui/ScrollPanel.h"

namespace {

constexpr float GlideDecay = 3, SlowestGlide = 10, SpeedSmoothing = 20, NotchDistance = 120;

}  // namespace

void ScrollPanel::Reveal(const Node& item) {
    speed = 0;
    Shift((node->Box().Centre() - ToLocal(item.ToWorld() * item.Box().Centre()))[int(axis)]);
}

void ScrollPanel::Turn(float notches) {
    // The beginning is at the left or the top, so a positive notch moves the content right or
    // down.
    if (isClamped) Shift(notches * (axis == Axis::Horizontal ? NotchDistance : -NotchDistance));
}

void ScrollPanel::OnPress(Vec2 point) {
    ++holders;
    lastPoint = ToLocal(point)[int(axis)];
    speed = 0;
}

void ScrollPanel::OnDrag(Vec2 point) {
    // NAN marks the last point as unknown. After a drag with two fingers, the first move of the
    // one that remains only sets it anew, so the content does not jump.
    if (holders > 1) lastPoint = NAN;
    const float now = ToLocal(point)[int(axis)], distance = now - std::exchange(lastPoint, holders > 1 ? NAN : now);
    // Two fingers have no common way to go.
    if (std::isnan(distance)) return;
    if (!std::exchange(isDragged, true)) RunAll(onDragBegin);
    draggedThisFrame += distance;
    Shift(distance);
}

void ScrollPanel::OnRelease(bool) {
    if (--holders == 0 && std::exchange(isDragged, false)) RunAll(onDragEnd);
}

void ScrollPanel::OnLateFrame() {
    const float seconds = Clock::UnscaledFrameTime(), dragged = std::exchange(draggedThisFrame, 0);
    // A frame without time would divide by zero below.
    if (!isClamped || seconds == 0) return;
    if (isDragged) {
        speed = EaseTowards(speed, dragged / seconds, SpeedSmoothing * seconds);
        return;
    }
    speed = std::abs(speed) < SlowestGlide ? 0 : EaseTowards(speed, 0.f, GlideDecay * seconds);
    Shift(speed * seconds);
}

void ScrollPanel::Shift(float distance) {
    const int along = int(axis);
    if (isClamped) {
        const Rect view = node->Box();
        const Transform place = content->ToParent();
        // With a view from -100 to 100 and content from -250 to 250, the shift may run from -150
        // to 150.
        const float most = (view.min - place * content->Box().min)[along];
        const float least = (view.max - place * content->Box().max)[along];
        // Content that fits stays where it is.
        distance = least <= most ? std::clamp(distance, least, most) : 0;
    }
    Vec2 position = content->LocalPosition();
    position[along] += distance;
    content->SetLocalPosition(position);
}

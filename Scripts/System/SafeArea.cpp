/*
 * Turns the device's safe rectangle into anchors, as shares of the screen.
 */
#include "Scripts/System/SafeArea.h"

#include "Engine/Services/Device.h"

void SafeArea::Fit() {
    const Vec2 screen = Device::Current().ScreenSize();
    // The divisions need both sides above zero; until then the anchors stay as they were.
    if (screen.x <= 0 || screen.y <= 0) return;
    const Rect safe = Device::Current().SafeArea();
    node->layout->anchorMin = safe.min / screen;
    node->layout->anchorMax = safe.max / screen;
}

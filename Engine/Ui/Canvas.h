#pragma once

#include "Engine/Scene/Component.h"

/// The root of an interface. Its node's box is the whole screen, centred on the origin: at least 1920 by 1080 units,
/// growing with the screen's shape. Canvases lie over the world, the greater `order` on top.
class Canvas : public Component {
public:
    int order = 0;

    explicit Canvas(int order = 0) : order(order) {}

    static Vec2 Size();
    /// The running ones, from the bottom up.
    static std::vector<Ref<Canvas>> All();
    /// Fits all of them to the screen.
    static void FitAll();

protected:
    void OnResume() override;
};

/// Nothing at or below its node shows, or takes a pointer, outside the node's box.
class Mask : public Component {};

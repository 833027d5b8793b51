#pragma once

#include "Scenes/Widgets/Kit.h"

/// One of the controls that drive the car, as the HUD, its lesson and the pause window's legend show it.
struct DriveControl {
    const char* face;
    /// The pedal has a word instead.
    const char* icon;
    Vec2 anchor, offset, size;
    std::vector<Key> keys;

    /// In its corner of the screen; it lets pointers through until it is made a button.
    Ref<Node> Draw(Ref<Node> layer) const;
};

namespace Drive {

extern const DriveControl Gas, Nitro, TiltLeft, TiltRight, Rocket;

}  // namespace Drive

/// The keys side by side, centred on `offset` from the parent's centre.
void Keycaps(Ref<Node> parent, const std::vector<Key>& keys, Vec2 offset);
float KeycapsWidth(const std::vector<Key>& keys);
/// A button that acts as it goes down.
Ref<Button> Trigger(Ref<Node> node, Binding press, std::vector<Key> keys = {});

#pragma once

#include "Scenes/Widgets/Kit.h"

/// The widgets of the lessons, in the lobby and in the race. Each is hidden at first.
namespace Lesson {

/// Dims and blocks the whole screen, also from within its safe area.
Ref<Node> Cover(Ref<Node> layer);

/// A panel with a large icon beside its text. Its lower `footer` units are left free.
Ref<Node> Window(Ref<Node> layer, Place place, std::string_view icon, Caption title, Caption text, float footer = 0);

/// A bobbing arrow whose tip touches `tip`, a point of its parent's box. At an angle of 0 it points down.
Ref<Node> Arrow(Ref<Node> parent, Vec2 anchor, Vec2 tip, float angle = 0);

/// Sends ripples out from a highlighted control.
void Ripple(Ref<Node> control, Sprite outline);

}  // namespace Lesson

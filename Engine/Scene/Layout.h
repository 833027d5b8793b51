#pragma once

#include "Engine/Core/Math.h"

/// Points of a box, as fractions of its size.
namespace Anchor {

inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

}  // namespace Anchor

/// Gives a node a box, placed in its parent's box. The node's local position then counts from its anchor.
struct Layout {
    /// Added to the span between the anchors, so it is the whole size where they coincide.
    Vec2 size{0};
    Vec2 anchorMin = Anchor::Centre, anchorMax = Anchor::Centre;
    /// The point of the box that sits on the node.
    Vec2 pivot = Anchor::Centre;
};

#pragma once

#include "Engine/Scene/Component.h"

/// The orthographic view of the world, centred on its node.
class Camera : public Component {
public:
    /// Half the height of the view, in units.
    float size = 5.5f;
};

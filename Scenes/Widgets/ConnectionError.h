#pragma once

#include "Scenes/Widgets/Kit.h"

namespace Kit {

/// The hidden window that says that the internet cannot be reached.
Ref<Node> ConnectionError(Ref<Node> parent, Binding close);

}  // namespace Kit

#pragma once

#include "Engine/Scene/Component.h"

/// A scene's managers while it is being built. Each lives on a node of its own, outside the windows that it hides.
class Managers {
public:
    explicit Managers(Ref<Node> scene) : holder(scene->AddChild("Managers")) {}

    /// The scene's one `T`, made at the first request, so that builders can wire each other in any order.
    template <class T>
    Ref<T> Get() const {
        const Ref<T> found = holder->GetBelow<T>();
        return found ? found : holder->AddChild("Manager")->Add<T>();
    }

private:
    Ref<Node> holder;
};

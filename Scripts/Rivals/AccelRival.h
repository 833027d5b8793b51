#pragma once

#include "Engine/Scene/Behaviour.h"

/// A trigger on the track that gives every rival a boost, so that it clears the jump ahead.
class AccelRival : public Behaviour {
public:
    void OnTriggerBegin(const Collider& other) override;
};

#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Behaviour.h"
#include "Scripts/Game/Tags.h"

/// A wide trigger on the player's car. Scenery tagged as a pattern shows its first child only while inside it.
class CarDetect : public Behaviour {
public:
    void OnTriggerBegin(const Collider& other) override { Show(other, true); }
    void OnTriggerEnd(const Collider& other) override { Show(other, false); }

private:
    static void Show(const Collider& other, bool isShown) {
        if (other.HasTag(Tag::Pattern)) other.node->Child(0)->SetActive(isShown);
    }
};

#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Behaviour.h"

/// The stages of one map. It lives in that map's own scene.
class StageControl : public Manager<StageControl> {
public:
    /// Child i is stage i. All are hidden at first.
    Ref<Node> stages;
    /// By stage. Only the finish of the stage that is shown has to exist.
    std::vector<Ref<Node>> finishPos;
    std::shared_ptr<PhysicsMaterial> road;

    void ShowStage(int i) { stages->Child(i)->SetActive(true); }
    const std::vector<Ref<Node>>& GetFinishPosition() const { return finishPos; }
    void GetRoad(float friction) { road->SetFriction(friction); }
};

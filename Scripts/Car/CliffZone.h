#pragma once

#include "Engine/Scene/Behaviour.h"

class AI;

/// A trigger over a drop or a lava pool. It wrecks the player's car, and puts a rival back on the track.
class CliffZone : public Behaviour {
public:
    /// The last wreck was a fall, so a revive moves the car to the respawn point.
    static inline bool& isLava = LaunchScoped(false);

    Ref<Node> respPoint;

    void OnStart() override;
    void OnTriggerBegin(const Collider& other) override;

private:
    Sequence PutBack(Ref<AI> rival);
};

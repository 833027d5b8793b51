#pragma once

#include "Engine/Scene/Behaviour.h"

class AI;
class AudioSource;

/// The ram sensor of the player's car. It trades damage with rivals, and lets the car through wrecks and under nitro.
class RivalCollis : public Manager<RivalCollis> {
public:
    /// The rivals' ram colliders that are inside it.
    int countTrigger = 0;
    Ref<AudioSource> taranCar;
    /// Its node is moved to each blow, and everything below it plays.
    Ref<Node> sparks;

    /// The factor on a blow's damage, from the speeds along the track; 0 when neither car moves.
    static float SpeedDamage(float rammerSpeed, float victimSpeed);

    void OnStart() override;
    void OnTriggerBegin(const Collider& other) override;
    void OnTriggerEnd(const Collider& other) override;

private:
    void TradeBlows(AI& rival, float rivalX);
    void ShowBlow(Vec2 rivalPosition);
    void DeCollis();
};

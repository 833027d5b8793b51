#pragma once

#include <vector>

#include "Engine/Scene/Behaviour.h"

class AI;
class AudioSource;
class Particles;

/// A homing rocket, the player's or a boss's. It rises from its launcher, and then flies at its target.
class Rocket : public Behaviour {
public:
    bool isRival = false;
    Template explosionEffect;
    Ref<AudioSource> audioSource;
    Ref<Particles> trail;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerBegin(const Collider& other) override;

private:
    Ref<Node> FindClosestEnemy() const;
    void StartAnima();
    void StartHoming();
    void HitRival(Ref<AI> rival);
    void Explode();
    void RecSpeed();

    /// Those that were still racing when it was fired.
    std::vector<Ref<Node>> rivals;
    Ref<Node> nearest;
    Ref<AI> slowedRival;
    /// It homes; it has exploded.
    bool start = false, bah = false;
};

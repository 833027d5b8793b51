#pragma once

#include "Scripts/Effects/RoadEffect.h"

/// The kinds of box. All but money also index the car's pickup particles.
namespace BoxId {
enum : int { Nitro, Health, Rockets, Ammo, Random, Money = 9 };
}

/// A box on the track, which the player's car takes by touching it. Its parent has the animation.
class BoostBox : public Behaviour {
public:
    int id = BoxId::Money;
    /// It has been taken.
    bool isBuff = false;
    int randMoney = 0;
    /// A fixed box's effect, and a random box's four.
    SharedEffect boxEffect;
    RoadEffect::Effects boxEffects;
    Phrase titleRandom;
    Template moneyEffect;
    /// The sound of taking it, and that of taking money.
    AudioClip clip, clip2;

    void OnStart() override;
    void OnTriggerBegin(const Collider& other) override;

private:
    void PayMoney();
    void StartRandomEffect();
    void CheckAchiev();
};

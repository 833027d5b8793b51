#pragma once

#include "Engine/Ui/Label.h"
#include "Scenes/Templates/Zombies/Zombies.h"
#include "Scripts/Car/Weapon.h"
#include "Scripts/DynamicObj/Ragdoll.h"
#include "Scripts/Effects/ExtraBonus.h"
#include "Scripts/Effects/RoadEffect.h"
#include "Tests/Support/ProvingGround.h"

/// The proving ground, with zombies and pickups put on it by hand.
class Graveyard : public ProvingGround {
protected:
    /// On a stock car, which has no ammunition.
    void StartWith(int car, const std::function<void()>& write = {}) {
        Start({.level = 2, .car = car, .upgrades = Upgraded::None}, write);
    }

    static Ref<Node> Put(const Template& thing, float ahead, float height = 0) {
        return Scene::Spawn(thing, {Car().Position().x + ahead, height});
    }

    /// Returns once it has come into sight.
    Ref<Ragdoll> Raise(float ahead, int kind = 1) {
        const Ref<Node> site = Put(Zombies::Standing({.kind = kind}), ahead);
        game.Wait(0.3f);
        return site->GetBelow<Ragdoll>();
    }

    /// One kind after another.
    static void PutCrowd(float ahead, int count, float gap = 1.2f) {
        for (int index = 0; index < count; ++index) {
            Put(Zombies::Standing({.kind = index % Ragdoll::KindCount + 1, .variety = index}),
                ahead + gap * float(index));
        }
    }

    /// Drops a pickup on the car.
    void Take(const Template& pickup) {
        Put(pickup, 0, 1.4f);
        game.Wait(0.3f);
    }

    static float HealthLost() { return (Car().maxHealth - Car().curHealth) / Car().damage; }
    static const std::string& Banner() { return RoadEffect::instance->noticeText->Shown(); }
};

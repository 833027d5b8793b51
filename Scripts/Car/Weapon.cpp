/*
 * Fires at zombies as they come within reach, for one round each. OnTriggerBegin lists the zombie,
 * checks that it is new and that rounds remain, then branches by the selected car to bomb, flame
 * or gun. The gun throws the zombie at once, the flame after a short burn, and the bomb leaves it
 * to the Projectile.
 */
#include "Scripts/Car/Weapon.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Graphics/Particles.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/DynamicObj/Ragdoll.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Game/Tags.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"

namespace {

constexpr float FlameTime = 1.5f, CatchTime = 0.1f, BurnTime = 0.1f, ReloadTime = 0.2f;

}  // namespace

void Weapon::SetAmmunition(int count) { CarManager::instance->patrons->text = patronCount = count; }

void Weapon::OnTriggerBegin(const Collider& other) {
    if (!other.HasTag(Tag::Monster)) return;
    const Ref<Ragdoll> zombie = other.GetAbove<Ragdoll>();
    inReach.push_back(zombie);
    // The list gets one entry per collider, so a zombie with three is shot at on the first only;
    // it can draw fire again once all three have left.
    if (std::ranges::count(inReach, zombie) > 1 || patronCount <= 0) return;

    SetAmmunition(patronCount - 1);
    model->SetActive(true);
    if (SnapScrolling::selectedCarID == BombLauncherCar) {
        Run(StartBomb(zombie));
        Progress::Set(Achiev::BombShots, Stored::BombCount.Add(1));
    } else if (SnapScrolling::selectedCarID == FlamethrowerCar) {
        // Restarts the countdown, so the flame stays on for 1.5 seconds after the latest zombie
        // rather than the first.
        Cancel(&Weapon::StopFlame);
        StartFlame(zombie);
        CallAfter(&Weapon::StopFlame, FlameTime);
        Progress::Set(Achiev::FlameShots, Stored::FlameCount.Add(1));
    } else {
        Shoot(zombie);
    }
}

void Weapon::OnTriggerEnd(const Collider& other) {
    if (!other.HasTag(Tag::Monster)) return;
    const auto listed = std::ranges::find(inReach, other.GetAbove<Ragdoll>());
    if (listed != inReach.end()) inReach.erase(listed);
}

void Weapon::Shoot(Ref<Ragdoll> zombie) {
    gunShotAnima->Play();
    Settings::Play(gunShot->Get<AudioSource>());
    zombie->isShot = true;
    zombie->ToggleRagdoll(true);
}

void Weapon::StartFlame(Ref<Ragdoll> zombie) {
    gunShot->Get<Particles>()->Play();
    // A roar that is still playing runs on instead of starting over with the next zombie.
    if (const auto roar = gunShot->Get<AudioSource>(); !roar->IsPlaying()) Settings::Play(roar);
    Run(DieZombie(zombie));
}

Sequence Weapon::DieZombie(Ref<Ragdoll> zombie) {
    co_await Seconds(CatchTime);
    zombie->fire->Play();
    zombie->fire_add->Play();
    Settings::Play(zombie->audioSource);
    co_await Seconds(BurnTime);
    // The ragdoll comes 0.2 seconds after the flame: 0.1 to catch fire and 0.1 to burn.
    zombie->ToggleRagdoll(true);
}

void Weapon::StopFlame() {
    gunShot->Get<Particles>()->Stop();
    gunShot->Get<AudioSource>()->Stop();
}

Sequence Weapon::StartBomb(Ref<Ragdoll> zombie) {
    if (!std::exchange(shotDone, true)) {
        target = zombie->node;
        gunShotAnima->Play();
        Settings::Play(gunShot->Get<AudioSource>());
        Scene::Spawn(projectile, startPoint->Position());
    }
    co_await Seconds(ReloadTime);
    shotDone = false;
}

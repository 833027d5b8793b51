/*
 * Takes damage, raises the shield and leads a wreck to its revive. TakeDamage just lowers the
 * health; DetectWreck notices the result on a physics step and starts RescueCar. From then on
 * isWaiting holds off a second wreck, until Revive or the finish clears it.
 */
#include "Engine/Graphics/Picture.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Effects/ExtraBonus.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Resources.h"

void CarController::TakeDamage(float amount) {
    constexpr float ShieldsAt = 0.2f;
    if (!blockDamage) {
        if (ExtraBonus::instance->numBuster[ExtraBonusKind::Armour]) amount *= 0.1f;
        // Each point of defPlus takes off one eleventh. With 4 points and a damage factor of 1, a
        // hit of 100 costs about 63.6.
        curHealth -= damage * amount * (1 + float(defPlus) / -5.5f * 0.5f);

        GameManager& hud = *GameManager::instance;
        hud.armorInd->fill = hud.armorIndD->fill = curHealth / maxHealth;
        hud.partsUI[HudClip::Damage]->Play();
        ShowSmoke(*smokeLight, *smokeDark, curHealth, maxHealth);
        if (curHealth <= 0) {
            flameDestroy->Play();
            smokeLight->Stop();
            smokeDark->Stop();
        }
    }
    // Tested after the hit, so the blow that brings the health to a fifth or less still lands in
    // full.
    if (IsFitted(PartType::Shield) && curHealth / maxHealth <= ShieldsAt && !isBlock) {
        Run(CreateShield(details[PartType::Shield]));
    }
}

Sequence CarController::CreateShield(float sc) {
    blockDamage = isBlock = true;
    shield->SetActive(true);
    // A part of 1.3 holds the shield for 6.5 seconds.
    co_await Seconds(5 * sc);
    shield->SetActive(false);
    // Only blockDamage is lifted. isBlock stays set, which limits the car to one shield in a race,
    // even after a revive.
    blockDamage = false;
}

void CarController::DetectWreck() {
    // A fall wrecks the car whatever its health. Without the isWaiting test, each step would start
    // another rescue.
    if ((curHealth > 0 && !isCliff) || isShowResult || isFinish || isWaiting) return;
    isCrash = true;
    isGasPush = false;
    // Locks the front wheel so that the wreck does not roll on; Revive frees it.
    wheelF->FreezeRotation(true);
    Run(RescueCar());
}

Sequence CarController::RescueCar() {
    isWaiting = true;
    flameDestroy->Play();
    carColor->colour = Colour::Grey(0.35f);
    AnnounceWreck();

    co_await Seconds(1.5f);
    // The car may have been revived or have crossed the finish during the delay, and then needs no
    // window.
    if (!isWaiting) co_return;
    GameManager::instance->ShowRecWin(true);
    GameManager::instance->lockWin->SetActive(true);
}

void CarController::AnnounceWreck() {
    GameManager& hud = *GameManager::instance;
    hud.rewGem->colour = Resources::gem < CarManager::instance->gemRes ? Colour{1, 0.25f, 0.25f} : White;
    Label& notice = *hud.caseMoney;
    notice.colour = {0.9f, 0.1948f, 0.1307f};
    notice.size = 60;
    notice.text = cardesText;
    notice.Get<Animation>()->Play();
}

void CarController::Revive() {
    curHealth = maxHealth;
    // isCliff has to go along with the wait: left set, it would make DetectWreck wreck the car
    // again on the next step. isCrash stays, so the race no longer counts as one without a wreck.
    isWaiting = isCliff = false;
    wheelF->SetConstraints(Freeze::None);
    carColor->colour = White;
    flameDestroy->Stop();
    // A repaired car no longer smokes, as one healed past half its health does not.
    smokeLight->Stop();
    smokeDark->Stop();
}

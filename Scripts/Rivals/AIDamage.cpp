/*
 * Turns hits on a rival into lost health and, once none is left, into a wreck. TakeDamage scales
 * the hit by the player's values, lowers the bar and hands over to Wreck. The isDestr flag set
 * there turns later hits away, so a wreck is counted once in the race, the achievements and the
 * tasks.
 */
#include "Engine/Graphics/Picture.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Effects/RoadEffect.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Tags.h"
#include "Scripts/Rivals/AI.h"

void AI::TakeDamage(float damage) {
    if (isDestr) return;
    ShowSmoke(*smokeLight, *smokeDark, curHealth, maxHealth);

    const CarController& player = *CarController::instance;
    float amount = damage * player.rivalDamage;
    if (player.IsFitted(PartType::RocketSlow)) {
        // The part adds more the weaker the player is. With a detail value of 0.5 and 40 of 100
        // health left, the factor is 1 + 0.6 * 0.5 = 1.3; at full health it is 1.
        amount *= 1 + (1 - Clamp01(player.curHealth / player.maxHealth)) * player.details[PartType::RocketSlow];
    }
    curHealth -= amount;
    healthFill->fill = Clamp01(curHealth / maxHealth);
    if (curHealth <= 0) Wreck();
}

void AI::Wreck() {
    constexpr Colour Charred = Colour::Grey(0.15f);
    smokeLight->Stop();
    smokeDark->Stop();
    // Without the throttle, Drive lets the wreck coast and TuneEngine lowers its sound.
    isGasPush = false;
    isDestr = true;
    sliderHealth->SetActive(false);
    carColor->colour = Charred;
    if (carSpecWheel) carSpecWheel->colour = Charred;
    flameDestroy->Play();
    RoadEffect::instance->ShowCarDestroy();
    Settings::Play(rivalKill);
    node->tag = Tag::CarDes;
    ++RaceManager::instance->countDestr;
    CheckTaskAchieve();
}

void AI::CheckTaskAchieve() {
    // The count has already been raised by Wreck, so the third wreck sees 3 here and later ones do
    // not set it again.
    if (RaceManager::instance->countDestr == 3) Progress::Set(Achiev::ThreeRivalsWrecked, 1);
    Progress::Count(Achiev::RivalsWrecked);
    Progress::Count(TaskKind::Rivals);
}

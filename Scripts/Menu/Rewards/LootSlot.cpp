/*
 * Fills one card of a chest with a colour, a part, coins or nothing. Each public method goes
 * through Reset, which clears the texts, marks and car model of the previous content, and then
 * turns on just what its own kind needs.
 */
#include "Scripts/Menu/Rewards/LootSlot.h"

#include <fmt/format.h>

#include "Engine/Scene/Scene.h"
#include "Scripts/Menu/Garage/CarColors.h"
#include "Scripts/Menu/Garage/SlotDetail.h"

void LootSlot::Reset(Phrase name, Sprite picture, Colour tint) {
    nameLoot->text = name;
    face->colour = tint;
    lootImage->sprite = picture;
    lootImage->SetEnabled(bool(picture));
    for (const auto& label : {carName, quantity, coin}) label->text = "";
    for (const auto& mark : {paintCan->node, newLoot, progressSlider->node, progressBImg}) mark->SetActive(false);
    Scene::Destroy(car);
}

void LootSlot::ShowColor(int colorSlot) {
    Reset(looks->newColorText, {}, looks->colorTint);
    // Colour slots run car by car: the remainder is the paint, the quotient the car.
    paintCan->sprite = looks->paintCans[colorSlot % PaintCount];
    paintCan->node->SetActive(true);
    carName->text = looks->carNames[colorSlot / PaintCount];
    car = Scene::SpawnInside(looks->lootColor[colorSlot], colorLoot);
}

void LootSlot::ShowPart(int index) {
    // Parts are numbered car by car too: index 2 * PartCount + 1 is type 1 of car 2.
    const int type = index % PartCount, carID = index / PartCount;
    Reset(looks->lootNames[type], looks->lootMods[type], looks->partTints[type]);
    car = Scene::SpawnInside(looks->lootColor[carID * PaintCount + CarColors::AppliedColor(carID)], carLoot);
}

void LootSlot::ShowNewPart(int index) {
    ShowPart(index);
    // Has to follow ShowPart, whose Reset hides this mark.
    newLoot->SetActive(true);
}

void LootSlot::ShowCards(int index, int added, int collected, int level) {
    ShowPart(index);
    const int needed = SlotDetail::MaxProgress(level);
    quantity->text = fmt::format("X {}", added);
    progressA->text = progressB->text = fmt::format("{}/{}", collected, needed);
    // With 3 of 4 cards the bar stands at 0.75; with 4 of 4 it stays hidden and progressBImg shows
    // instead.
    progressSlider->SetValue(float(collected) / float(needed));
    (collected < needed ? progressSlider->node : progressBImg)->SetActive(true);
}

void LootSlot::ShowCoins(int coins) {
    Reset(looks->coinsText, looks->coins, looks->coinsTint);
    coin->text = coins;
}

void LootSlot::ShowNothing() { Reset(looks->nothingText, looks->nothing, looks->nothingTint); }

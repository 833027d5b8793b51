#pragma once

#include <array>
#include <memory>

#include "Engine/Ui/Label.h"
#include "Engine/Ui/Slider.h"
#include "Scripts/Game/Campaign.h"

/// The pictures and names that all of a chest's cards draw on.
struct LootLooks {
    // By part type.
    std::array<Sprite, PartCount> lootMods;
    std::array<Phrase, PartCount> lootNames;
    std::array<Colour, PartCount> partTints;
    /// Each car in each paint, by colour slot.
    std::array<Template, CarCount * PaintCount> lootColor;
    std::array<Phrase, CarCount> carNames;
    std::array<Sprite, PaintCount> paintCans;
    Sprite coins, nothing;
    Phrase newColorText, coinsText, nothingText;
    Colour colorTint, coinsTint, nothingTint;
};

/// One card of an opened chest. Each `Show` replaces all that it showed before.
class LootSlot : public Behaviour {
public:
    std::shared_ptr<const LootLooks> looks;
    Ref<Image> face, lootImage, paintCan;
    /// Each takes a car: the large one of a new colour, and the small one to which a part belongs.
    Ref<Node> colorLoot, carLoot;
    Ref<Label> nameLoot, carName, quantity, coin;
    Ref<Node> newLoot;
    /// The cards collected: on a bar while they are too few, and on `progressBImg` once the part can rise.
    Ref<Slider> progressSlider;
    Ref<Node> progressBImg;
    Ref<Label> progressA, progressB;

    void ShowColor(int colorSlot);
    void ShowNewPart(int index);
    /// `collected` includes the `added` ones.
    void ShowCards(int index, int added, int collected, int level);
    void ShowCoins(int coins);
    void ShowNothing();

private:
    void Reset(Phrase name, Sprite picture, Colour tint);
    void ShowPart(int index);

    Ref<Node> car;
};

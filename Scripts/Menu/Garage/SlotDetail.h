#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Slider.h"

/// One part's card in the workshop.
class SlotDetail : public Behaviour {
public:
    static constexpr int TopLevel = 9;
    /// The part type whose video has been asked for; 0 for none.
    static inline int& freeId = LaunchScoped(0);

    /// The cards needed to rise from a level.
    static constexpr int MaxProgress(int level) { return 3 + 7 * level; }
    /// The reward of the free part's video.
    static void GetFreePartB(int type);

    int id = 0;
    Phrase paramName;
    /// By level: what the part does, and the coins needed to rise.
    std::array<std::string, TopLevel + 1> param1;
    std::array<int, TopLevel> cost{};
    Ref<Label> levelText, progressText, param1Text, costText;
    Ref<Slider> sliderProgress;
    /// Collecting, ready, top level.
    std::array<Colour, 3> progressColor;
    Ref<Node> noDet, noMoney, levelUpBut, equip, unEquip, locker, upSkillActive, freeModBut;
    Ref<Animation> stripSlot;
    Ref<AudioSource> refusal;

    void UpDetail();
    void Equip();
    void UnEquip();
    void GetFreePart(int type);

    void UpdateSlot(bool isOwned, int level, int curProgress);
    void NoMoney() { Warn(noMoney); }
    void NoDet() { Warn(noDet); }

private:
    void Warn(Ref<Node> notice);
    Sequence Notice(Ref<Node> notice);
};

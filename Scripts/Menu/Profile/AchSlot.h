#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Slider.h"

/// The definition of one achievement.
struct AchievClass {
    struct Tier {
        /// Its "{}" stands for the target.
        Phrase description;
        int target = 1, points = 0;
    };

    Phrase achName;
    Sprite icon;
    /// One or three.
    std::vector<Tier> tiers;

    bool ThreeParts() const { return tiers.size() == 3; }
};

/// Shows one tier of an achievement: a row of the list, or a card of the closer views.
class AchSlot : public Component {
public:
    int id = 0;
    Ref<Image> icon;
    Ref<Label> achName, description, point;
    Ref<Slider> progress;
    /// A star for each tier, or the count of an open achievement that has only one.
    std::array<Ref<Image>, 3> star;
    Ref<Label> comPart;
    /// The points on offer, and what takes their place once the tier is earned.
    Ref<Node> starRew, done;

    /// `tier` counts from 0; `earned` tiers have been earned so far.
    void Show(const AchievClass& achievement, int tier, int earned, int counter);
};

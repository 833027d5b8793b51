#pragma once

#include "Engine/Core/Colour.h"
#include "Engine/Core/Phrase.h"
#include "Engine/Scene/Behaviour.h"

class Image;
class Label;
class Particles;
class Slider;

namespace ExtraBonusKind {
enum : int { Armour, Nitro, Rockets, PiercingBullets, Count };
}

/// Counts the extra parts on the HUD, and runs the super bonus that three of a kind earn. Its node has the jingle.
class ExtraBonus : public Manager<ExtraBonus> {
public:
    static constexpr int PartsPerBonus = 3;

    struct Kind {
        Phrase name;
        Colour colorTitle;
        /// Each covers a slot until its part is collected, and each bursts then.
        std::array<Ref<Image>, PartsPerBonus> chantImg;
        std::array<Ref<Particles>, PartsPerBonus> chant;
        /// Shown while the bonus runs. Child 0 is its icon, and an animation below it plays the ending.
        Ref<Node> extra;
        Ref<Slider> ropeTimer;
        int count = 0;
        /// Seconds left.
        float timer = 0;
        bool isEnding = false;
    };

    float timeBonus = 0;
    /// Both by `ExtraBonusKind`.
    std::array<Kind, ExtraBonusKind::Count> kinds;
    /// That bonus is running.
    std::array<bool, ExtraBonusKind::Count> numBuster{};

    /// The banner, which has an animation.
    Ref<Node> notice;
    Ref<Label> noticeText, titleBonus;
    Phrase titleExBonus;

    void OnFrame() override;

    /// Counts one part of that kind.
    void GetChant(int num);

private:
    void ShowNotice(int num);
    Sequence ShowTimer(int num);
    Sequence CancelBuster(int num);
    void CheckAchiev();

    /// On the car, for the bonus that started last.
    Ref<Particles> curEffect;
};

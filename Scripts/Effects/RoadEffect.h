#pragma once

#include "Engine/Core/Colour.h"
#include "Engine/Scene/Behaviour.h"
#include "Scripts/Effects/BoxEffect.h"

class Animation;
class AudioSource;
class Image;
class Label;
class Slider;

/// The race's notice banner, and the four slots that time the effects of random boxes.
class RoadEffect : public Manager<RoadEffect> {
public:
    static constexpr int SlotCount = 4;
    /// By slot.
    using Effects = std::array<SharedEffect, SlotCount>;

    /// Random boxes taken in all races.
    static inline int& countRandom = LaunchScoped(0);

    /// Its default clip shows the banner; "BoxNotice" also calls for the voice line.
    Ref<Animation> animation;
    Ref<Image> notice;
    Ref<Label> noticeText, title;
    Ref<Node> effectText;
    Phrase carDesText, titleCarDes;
    /// The effects' voice lines, and the voice that all zombies share.
    Ref<AudioSource> audioSource, voice;

    /// Child 0 of each is its icon, and an animation below it plays the ending.
    std::array<Ref<Node>, SlotCount> randomBonus;
    std::array<Ref<Slider>, SlotCount> ropeTimer;
    std::array<bool, SlotCount> isActiveEffect{};
    /// By `ExtraBonusKind`: that super bonus has run in this race.
    std::array<bool, 4> extraCount{};

    void OnStart() override;
    void OnFrame() override;

    /// Starts one of the effects, drawn at random, in its slot.
    void ShowBoxNotice(const Effects& boxEffects);
    void ShowKillNotice(std::string killTitle, std::string killText);
    void ShowCarDestroy();
    void GetVoiceEffect();

private:
    void Write(std::string line, Colour banner, Colour heading);
    Sequence ShowEffectList(size_t num);
    Sequence CancelEffect(size_t num);

    Effects curEffect;
    size_t curVal = 0;
};

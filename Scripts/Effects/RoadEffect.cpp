/*
 * Runs the effects of random boxes in slots with a timer each, and writes the banner that boxes,
 * kills and a destroyed car share. `ShowBoxNotice` draws a slot and starts its effect, `OnFrame`
 * empties the slot's slider, and `CancelEffect` closes the slot and undoes the effect. `curVal`
 * keeps the slot drawn last, for the voice line.
 */
#include "Scripts/Effects/RoadEffect.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Slider.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/Progress.h"

namespace {

constexpr Colour KillBanner{1, 0.15f, 0.15f, 1}, KillTitle{1, 0.5f, 0, 1}, BoxTitle{1, 0.3f, 0.75f, 1};
constexpr float IconDelay = 1.3f, ClosingTime = 0.25f;

}  // namespace

void RoadEffect::OnStart() { countRandom = Progress::Counter(Achiev::RandomBoxes); }

void RoadEffect::OnFrame() {
    for (size_t slot = 0; slot < SlotCount; ++slot) {
        if (!isActiveEffect[slot]) continue;
        // The slider runs from 1 to 0 in `action` seconds: with an action of 8, a frame of 0.02
        // seconds takes off 0.0025.
        ropeTimer[slot]->SetValue(ropeTimer[slot]->Value() - Clock::FrameTime() / float(curEffect[slot]->action));
        if (ropeTimer[slot]->Value() <= 0) Run(CancelEffect(slot));
    }
}

void RoadEffect::ShowBoxNotice(const Effects& boxEffects) {
    curVal = size_t(Random::Rules().Int(0, SlotCount - 1));
    const SharedEffect effect = curEffect[curVal] = boxEffects[curVal];
    // The list waits before it looks at `isActiveEffect`, which is set further down.
    Run(ShowEffectList(curVal));
    effect->Use();
    isActiveEffect[curVal] = true;
    Write(effect->nameEffect.Now(), White, BoxTitle);
    animation->Play(Clips::BoxNotice);
}

Sequence RoadEffect::ShowEffectList(size_t num) {
    co_await Seconds(IconDelay);
    // Drawn again in its last moments, the slot has closed by now.
    if (!isActiveEffect[num]) co_return;
    randomBonus[num]->SetActive(true);
    randomBonus[num]->Child(0)->SetLocalScale(1);
}

Sequence RoadEffect::CancelEffect(size_t num) {
    // Cleared before the wait, or `OnFrame` would start another ending in the next frame.
    isActiveEffect[num] = false;
    randomBonus[num]->GetBelow<Animation>()->Play();
    co_await Seconds(ClosingTime);
    randomBonus[num]->SetActive(false);
    // A box taken during the wait may have set it again.
    isActiveEffect[num] = false;
    ropeTimer[num]->SetValue(1);
    curEffect[num]->CancelUse();
}

void RoadEffect::ShowKillNotice(std::string killTitle, std::string killText) {
    Write(std::move(killText), KillBanner, KillTitle);
    title->text = std::move(killTitle);
    // Kills in quick succession change the words without starting the animation over.
    animation->PlayUnlessPlaying();
}

void RoadEffect::ShowCarDestroy() {
    Write(carDesText.Now(), KillBanner, KillTitle);
    title->text = titleCarDes;
    animation->Play();
}

// Sets the line and both colours, but not the title's text, which differs by caller.
void RoadEffect::Write(std::string line, Colour banner, Colour heading) {
    noticeText->text = std::move(line);
    notice->colour = banner;
    title->colour = heading;
    effectText->SetActive(true);
}

// Speaks for the slot drawn last, so it belongs after `ShowBoxNotice`.
void RoadEffect::GetVoiceEffect() { audioSource->PlayOnce(curEffect[curVal]->clip); }

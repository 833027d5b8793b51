/*
 * Collects parts by kind, and at the third starts that kind's bonus, which other code reads from
 * `numBuster`. `GetChant` leads to `ShowNotice` and on to `ShowTimer`; `OnFrame` then runs the
 * timer down and hands over to `CancelBuster`, which readies the kind for the next round.
 * Different kinds can run side by side, each with its own timer.
 */
#include "Scripts/Effects/ExtraBonus.h"

#include "Engine/Graphics/Particles.h"
#include "Engine/Ui/Slider.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Effects/RoadEffect.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Game/Settings.h"

namespace {

constexpr float IconDelay = 1.2f, EndingTime = 0.25f;

Ref<Particles> CarEffect(int kind) { return CarController::instance->Effect(CarController::RunningBonuses, kind); }
Ref<AudioSource> Beep() { return GameManager::instance->gameSounds[GameSound::RocketBeep]; }

}  // namespace

void ExtraBonus::OnFrame() {
    for (int num = 0; num < ExtraBonusKind::Count; ++num) {
        if (!numBuster[num]) continue;
        Kind& kind = kinds[num];
        kind.timer -= Clock::FrameTime();
        // With a `timeBonus` of 10 and 4 seconds left, the slider stands at 0.4.
        kind.ropeTimer->SetValue(kind.timer / timeBonus);
        // `numBuster` stays set during the closing animation, so `isEnding` is what keeps the next
        // frames from starting a second ending.
        if (kind.timer <= 0 && !std::exchange(kind.isEnding, true)) Run(CancelBuster(num));
    }
}

void ExtraBonus::GetChant(int num) {
    Kind& kind = kinds[num];
    // The count stays full until the bonus has ended, so parts picked up meanwhile are not
    // counted. The check also keeps the index below within the slots.
    if (kind.count >= PartsPerBonus) return;
    kind.chantImg[kind.count]->SetEnabled(false);
    kind.chant[kind.count]->Play();
    if (++kind.count == PartsPerBonus) ShowNotice(num);
}

void ExtraBonus::ShowNotice(int num) {
    notice->SetActive(true);
    notice->Get<Animation>()->PlayUnlessPlaying();
    noticeText->text = kinds[num].name;
    titleBonus->text = titleExBonus;
    titleBonus->colour = kinds[num].colorTitle;

    if (curEffect) curEffect->Stop();
    curEffect = CarEffect(num);
    curEffect->Play();

    RoadEffect::instance->extraCount[num] = true;
    Run(ShowTimer(num));
    Settings::Play(Get<AudioSource>());
    CheckAchiev();
}

Sequence ExtraBonus::ShowTimer(int num) {
    // Set before the wait, so that the bonus does not have to wait for its icon.
    numBuster[num] = true;
    co_await Seconds(IconDelay);
    kinds[num].extra->SetActive(true);
    kinds[num].extra->Child(0)->SetLocalScale(1);
    if (num == ExtraBonusKind::Rockets) Beep()->Play();
}

Sequence ExtraBonus::CancelBuster(int num) {
    // The reference may be held across the wait, because `kinds` is a fixed array and its elements
    // do not move.
    Kind& kind = kinds[num];
    CarEffect(num)->Stop();
    if (num == ExtraBonusKind::Rockets) Beep()->Stop();
    kind.extra->GetBelow<Animation>()->Play();
    co_await Seconds(EndingTime);
    kind.extra->SetActive(false);
    kind.count = 0;
    // The time is refilled at the end, ready for the next bonus; `ShowTimer` does not do it.
    kind.timer = timeBonus;
    kind.isEnding = numBuster[num] = false;
    for (const auto& cover : kind.chantImg) cover->SetEnabled(true);
}

void ExtraBonus::CheckAchiev() {
    const bool hasRunAll = !std::ranges::count(RoadEffect::instance->extraCount, false);
    // The counter is a mark that is either reached or not, and is not written again once it is 1.
    if (hasRunAll && Progress::Counter(Achiev::AllSuperBonuses) != 1) Progress::Set(Achiev::AllSuperBonuses, 1);
}

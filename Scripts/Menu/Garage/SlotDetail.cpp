/*
 * Draws one part's card and passes its buttons on to ModDetails, which decides and then calls back
 * with UpdateSlot or a notice. For a free part, the type is remembered before the video is shown,
 * and the reward clears it before granting.
 */
#include "Scripts/Menu/Garage/SlotDetail.h"

#include <fmt/format.h>

#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Menu/Garage/ModDetails.h"

void SlotDetail::UpDetail() { ModDetails::instance->UpDetail(id); }

void SlotDetail::Equip() { ModDetails::instance->EquipSlot(id); }

void SlotDetail::UnEquip() { ModDetails::instance->UnEquipSlot(id); }

void SlotDetail::GetFreePart(int type) {
    freeId = type;
    NetAdapter::instance->ShowRewarded();
}

void SlotDetail::GetFreePartB(int type) {
    freeId = 0;
    ModDetails::instance->GetFreeDetails(type);
}

void SlotDetail::UpdateSlot(bool isOwned, int level, int curProgress) {
    // The top level is tested first: nothing can be ready there, and the price below has no entry
    // for it.
    const bool isTop = level == TopLevel, isReady = !isTop && curProgress >= MaxProgress(level);
    locker->SetActive(!isOwned);
    unEquip->SetActive(isOwned);
    levelUpBut->SetActive(isOwned && !isTop);
    upSkillActive->SetActive(isReady);
    levelText->text = level + 1;
    param1Text->text = fmt::format("{}: {}", paramName.Now(), param1[level]);
    progressText->text = isTop ? "Max level" : fmt::format("{}/{}", curProgress, MaxProgress(level));
    if (!isTop) costText->text = cost[level];
    sliderProgress->SetValue(isTop ? 1 : float(curProgress) / float(MaxProgress(level)));
    // Ready counts as 1 and collecting as 0, which picks the colour.
    sliderProgress->fillImage->colour = progressColor[isTop ? 2 : isReady];
}

void SlotDetail::Warn(Ref<Node> notice) {
    // A notice still running would otherwise wake later and hide the new one. Once stopped it
    // can't tidy up after itself, so both notices are hidden here.
    StopSequences();
    noMoney->SetActive(false);
    noDet->SetActive(false);
    Settings::Play(refusal);
    Run(Notice(notice));
}

Sequence SlotDetail::Notice(Ref<Node> notice) {
    // The notice takes the progress bar's place for 1.3 seconds.
    sliderProgress->node->SetActive(false);
    notice->SetActive(true);
    co_await Seconds(1.3f);
    sliderProgress->node->SetActive(true);
    notice->SetActive(false);
}

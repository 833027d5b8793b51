/*
 * Keeps the chest slots, each empty, waiting or ready, and moves them between these states. A won
 * chest goes to a random slot and waits; gems or a video make it ready, and a further press opens
 * it. SetSlot stores a state, then LoadLoots copies the store into `lootsCount` and redraws, so
 * that the two agree. Repeating calls refresh the countdowns and the gem prices, which depend on
 * the time left.
 */
#include "Scripts/Menu/Rewards/LootBox.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Core/Random.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Menu/Rewards/LootInfo.h"
#include "Scripts/Menu/Rewards/TimerManager.h"

namespace {

constexpr float CloseDelay = 1;
constexpr float FirstPriceDelay = 0.5f, PriceInterval = 5;
constexpr Colour EmptyTint = Colour::Grey(0.15f);

void SetBadge(bool isShown) {
    Stored::NotifyChest.Set(isShown);
    Store::Save();
    Menu::instance->UpdateNotify();
}

}  // namespace

void LootBox::OnStart() {
    curLootCost = lootCost;
    // GetLootBox below tests `lootsCount`, so the slots are loaded first.
    LoadLoots();
    CallEvery(&LootBox::UpdateTimeBoxes, 0, 1);
    CallEvery(&LootBox::UpdateLootCost, FirstPriceDelay, PriceInterval);
    // The game may have been closed on an open chest.
    LootDone();
    if (isVictory.Get() == 1) {
        // The flag is deleted before the chest is given, so that one victory does not pay again at
        // the next start.
        isVictory.Delete();
        Store::Save();
        GetLootBox();
    }
}

void LootBox::PlaySound(AudioClip sound) { Settings::PlayOnce(audioSource, sound); }

void LootBox::ShowBDW(bool open) {
    Menu::instance->MoveSideButs(open);
    // Drops a close still pending, which would hide a window just reopened.
    Cancel(&LootBox::CloseWin);
    if (open) {
        boxWin->SetActive(true);
    } else {
        CallAfter(&LootBox::CloseWin, CloseDelay);
        LootInfo::instance->CloseInfo();
    }
    boxWin->Get<Animation>()->Play(open ? Clips::BDWShow : Clips::BDWHide);
    SetBadge(false);
}

void LootBox::CloseWin() { boxWin->SetActive(false); }

void LootBox::LoadLoots() {
    for (int i = 0; i < SlotCount; ++i) {
        const BoxSlotState state = lootsCount[i] = BoxSlotState(Stored::Loot(i).Get());
        emptyLoot[i]->SetActive(state == BoxSlotState::Empty);
        timerLoot[i]->SetActive(state == BoxSlotState::Waiting);
        readyLoot[i]->SetActive(state == BoxSlotState::Ready);
        boxImg[i]->colour = state == BoxSlotState::Empty ? EmptyTint : White;
    }
}

void LootBox::SetSlot(int i, BoxSlotState state) {
    Stored::Loot(i).Set(int(state));
    Store::Save();
    LoadLoots();
}

void LootBox::GetLootBox() {
    const int slot = Random::Rules().Int(0, SlotCount - 1);
    Resources::instance->GetPremiumRes();
    // A slot already taken means no new chest, though GetPremiumRes has been called by then.
    if (lootsCount[slot] != BoxSlotState::Empty) return;

    SetBadge(true);
    SetSlot(slot, BoxSlotState::Waiting);
    dtc->GetBoxCoolDown(slot);
    newLoot->sprite = newLoots[slot];
    newLootA->SetActive(true);
    CallAfter(&LootBox::HideNewLoot, PopupTime);
}

void LootBox::HideNewLoot() { newLootA->SetActive(false); }

void LootBox::UpdateTimeBoxes() {
    for (int i = 0; i < SlotCount; ++i) {
        if (lootsCount[i] == BoxSlotState::Waiting) timerBox[i]->text = dtc->UpdateBoxCoolDown(i);
    }
}

void LootBox::UpdateLootCost() {
    for (int i = 0; i < SlotCount; ++i) {
        // With a quarter of the time left, a price of 10 becomes int(2.5), so 2.
        const float shareLeft = float(dtc->remainingBoxTime[i]) / float(dtc->fullTime[i]);
        curLootCost[i] = lootsCount[i] == BoxSlotState::Waiting ? int(shareLeft * float(lootCost[i])) : lootCost[i];
        gemCost[i]->text = curLootCost[i];
    }
}

void LootBox::OpenLootBox(int i) {
    if (i < 0 || i >= SlotCount) return;
    if (lootsCount[i] == BoxSlotState::Waiting) {
        // This only makes the chest ready; opening it takes another call.
        Skip(i);
    } else if (lootsCount[i] == BoxSlotState::Ready) {
        // The slot's number is also the kind of its chest: slot 2 holds an Epic one.
        OpenLootBoxA(ChestParams::Of(ChestKind(i)));
        SetSlot(i, BoxSlotState::Empty);
    }
}

void LootBox::Skip(int i) {
    // Reading the flag also clears it, so it pays for a single skip.
    if (!std::exchange(isFree, false)) {
        if (Resources::gem < curLootCost[i]) return;
        Resources::instance->ChangeGems(-curLootCost[i]);
    }
    PlaySound(clip[Click]);
    SetSlot(i, BoxSlotState::Ready);
}

void LootBox::OpenAdFree(int i) {
    // Remembers the slot while the video runs; OpenAdFreeBox resets it.
    freeOpen = i;
    NetAdapter::instance->ShowRewarded();
}

void LootBox::OpenAdFreeBox(int i) {
    isFree = true;
    freeOpen = NoSlot;
    OpenLootBox(i);
}

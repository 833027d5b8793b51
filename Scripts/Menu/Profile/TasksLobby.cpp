/*
 * Shows the task slots in the lobby, swaps tasks, pays rewards and runs the waits that follow.
 * GetReward empties a slot and NewTask fills it again. In between, `rand` tells that the slot is
 * empty, since `curTasks` keeps the old definition. After a stored count changes, GetTasksValue
 * has to run, or ShowTasks would draw the old progress.
 */
#include <fmt/core.h>

#include "Engine/Animation/Animation.h"
#include "Engine/Services/Device.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Menu/Profile/Tasks.h"
#include "Scripts/Menu/Rewards/LootBox.h"
#include "Scripts/Menu/Rewards/TimerManager.h"

namespace {

/// The card shows its new face half-way through its turn.
constexpr float TurnTime = 0.25f;
constexpr int RewardsPerSkipOffer = 3;

}  // namespace

void Tasks::OfferRewards() {
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (!curTasks[slot] || taskVal[slot] < curTasks[slot]->quantity) continue;
        taskSlot[slot].rewardBut->SetActive(true);
        taskSlot[slot].changeBut->SetActive(false);
        Stored::NotifyTask.Set(1);
    }
    Menu::instance->UpdateNotify();
}

void Tasks::UpdateTasks() {
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (rand[slot] == EmptySlot) taskSlot[slot].coolDown->text = dtc->UpdateCoolDown(slot);
    }
}

void Tasks::OpenTasks(bool open) {
    if (open && !Device::Current().IsOnline()) {
        OpenConnectionErrorWin(true);
        lockWin->Get<Image>()->SetEnabled(false);
        lockWin->Play(Clips::UnLock);
        return;
    }
    // The change buttons come back only when the wait for a change is over, and not on a slot that
    // is empty or has a reward to collect.
    if (dtc->GetChangeTime() <= 0) {
        for (int slot = 0; slot < SlotCount; ++slot) {
            const TaskSlot& row = taskSlot[slot];
            if (rand[slot] != EmptySlot && !row.rewardBut->IsActive()) row.changeBut->SetActive(true);
        }
    }
    ShowTasks();
}

void Tasks::OpenConnectionErrorWin(bool open) { errorWin->SetActive(open); }

void Tasks::ShowTasks() {
    for (int slot = 0; slot < SlotCount; ++slot) {
        const TaskSlot& row = taskSlot[slot];
        const TaskClass* task = curTasks[slot];
        if (!task) {
            row.ShowWait();
            continue;
        }
        const int reached = std::clamp(taskVal[slot], 0, task->quantity);
        row.icon->sprite = task->icon;
        row.taskName->text = task->taskName.With(task->quantity);
        row.progress->text = fmt::format("{} / {}", reached, task->quantity);
        row.slider->SetValue(float(reached) / float(task->quantity));
        // Bands count from 1, the array from 0.
        row.money->text = task->money[GetMap() - 1];
        row.gem->text = task->gem;
    }
}

void TaskSlot::ShowWait() const {
    acceptTask->SetActive(false);
    rewardBut->SetActive(false);
    timerTask->SetActive(true);
}

void Tasks::NewTask(int i) {
    Draw(i);
    taskSlot[i].animation->Play();
    // Zeroed before GetTasksValue reads it back, so that the new task starts from nothing.
    Stored::Task(curTasks[i]->id).Set(0);
    SaveSlots();
    GetTasksValue();
    Run(ShowNewTask(i));
}

Sequence Tasks::ShowNewTask(int slot) {
    co_await Seconds(TurnTime);
    taskSlot[slot].acceptTask->SetActive(true);
    taskSlot[slot].timerTask->SetActive(false);
    ShowTasks();
}

void Tasks::ChangeTask(int i) {
    // One change uses up the offer for all the slots.
    for (const TaskSlot& row : taskSlot) row.changeBut->SetActive(false);
    NewTask(i);
    dtc->SetLastChangeTask();
}

void Tasks::GetReward(int i) {
    // The reference stays valid to the end, as `curTasks` is not cleared here and `tasks` is a
    // fixed array.
    const TaskClass& task = *curTasks[i];
    lootBox->OpenLootBoxA(ChestParams::Of(ChestKind::Ordinary));
    GetQuestCount(task.id);
    Stored::Task(task.id).Set(0);
    // Lets the completion notice appear again when this kind is next drawn.
    Stored::TaskCheck(task.id).Set(0);
    Resources::instance->ChangeMoney(task.money[GetMap() - 1]);
    Resources::instance->ChangeGems(task.gem);

    const TaskSlot& row = taskSlot[i];
    row.ShowWait();
    rand[i] = EmptySlot;
    SaveSlots();
    GetTasksValue();
    // The wait has to be started before its text is asked for.
    dtc->SetLastReceiveRewardTime(i);
    row.coolDown->text = dtc->UpdateCoolDown(i);

    // Read before this reward is counted, so a stored 0, 3 or 6 brings the offer, and 1 or 2 does
    // not.
    const bool offersSkip = Progress::Counter(Achiev::TaskRewards) % RewardsPerSkipOffer == 0;
    row.AdQuestBut->SetActive(offersSkip);
    row.questIcon->SetActive(!offersSkip);
    Progress::Count(Achiev::TaskRewards);
}

void Tasks::GetQuestCount(int kind) {
    // A kind adds to the total once, however often it is rewarded.
    if (Stored::TaskID(kind).Get() == 1) return;
    Stored::TaskID(kind).Set(1);
    Stored::TotalTask.Add(1);
}

void Tasks::GetAdQuest(int i) { curAdQuest = i; }

void Tasks::GetAdQuestShown(int i) {
    // Only the slot's stored time is zeroed; the slot is not refilled here.
    Stored::TimeReward(i).Set(0);
    Store::Save();
}

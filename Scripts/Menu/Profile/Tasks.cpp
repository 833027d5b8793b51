/*
 * Deals the daily tasks into slots, restores them on later starts and announces a task whose
 * target is reached. `rand` is what gets saved, `curTasks` points into `tasks`, and `taskVal` is a
 * copy of the stored counts. A restore fills them in that order, and only then can the lobby offer
 * rewards.
 */
#include "Scripts/Menu/Profile/Tasks.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"

void Tasks::OnStart() {
    if (Stored::TasksExist.Exists()) return CheckStartTasks();
    for (int slot = 0; slot < SlotCount; ++slot) Draw(slot);
    Stored::TasksExist.Set(Stored::Yes);
    SaveSlots();
}

void Tasks::CheckStartTasks() {
    saveLoadManager->LoadTasks();
    for (int slot = 0; slot < SlotCount; ++slot) {
        // An empty slot keeps its null pointer, which the loops below test for.
        if (rand[slot] != EmptySlot) curTasks[slot] = &tasks.at(rand[slot]);
    }
    GetTasksValue();
    if (Scene::ActiveName() != SceneName::Lobby) return;
    CallEvery(&Tasks::UpdateTasks, 0, 1);
    OfferRewards();
}

void Tasks::Draw(int slot) {
    int index = 0;
    do index = Random::Rules().Int(0, KindCount - 1);
    while (std::ranges::count(rand, index) > 0);
    rand[slot] = index;
    curTasks[slot] = &tasks[index];
}

void Tasks::SaveSlots() {
    for (int slot = 0; slot < SlotCount; ++slot) saveLoadManager->SaveTasks(slot, rand[slot], SlotCount);
}

void Tasks::GetTasksValue() {
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (curTasks[slot]) taskVal[slot] = Stored::Task(curTasks[slot]->id).Get();
    }
}

bool Tasks::IsCurrent(int kind) const {
    return std::ranges::any_of(curTasks, [&](const TaskClass* task) { return task && task->id == kind; });
}

void Tasks::CheckTask(int id, int value) {
    for (const TaskClass* task : curTasks) {
        if (task && task->id == id && value >= task->quantity) ShowTaskNotify(task->taskName.With(task->quantity), id);
    }
}

void Tasks::ShowTaskNotify(const std::string& name, int id) {
    // The flag limits the notice to one per task until GetReward clears it.
    if (Stored::TaskCheck(id).Get() == 1) return;
    Stored::TaskCheck(id).Set(1);
    Store::Save();
    taskWin->Get<Animation>()->Play();
    Settings::Play(taskWin->Get<AudioSource>());
    taskName->text = name;
}

int Tasks::GetMap() const {
    constexpr int LevelsPerBand = 6;
    const auto& road = saveLoadManager->stageLoad.road;
    const int firstClosed = int(std::ranges::find(road, false) - road.begin());
    if (firstClosed > Campaign::LevelCount) return 1;
    // A first closed index of 6 gives 5 / 6 + 1, band 1; an index of 7 gives 6 / 6 + 1, band 2.
    return std::max(firstClosed - 1, 0) / LevelsPerBand + 1;
}

#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Slider.h"
#include "Scripts/Game/Records.h"

class Animation;
class LootBox;
class SaveLoadManager;
class TimerManager;

/// The definition of one daily task.
struct TaskClass {
    /// A `TaskKind`.
    int id = 0;
    /// Its "{}" stands for the quantity.
    Phrase taskName;
    Sprite icon;
    int quantity = 1;
    /// By map band.
    std::array<int, Campaign::MapCount> money{};
    int gem = 0;
};

/// One of the three places for a task in the lobby's list.
struct TaskSlot {
    Ref<Animation> animation;
    /// The panel of a task, and that of the wait for the next one.
    Ref<Node> acceptTask, timerTask;
    Ref<Image> icon;
    Ref<Label> taskName, progress, money, gem, coolDown;
    Ref<Slider> slider;
    Ref<Node> changeBut, rewardBut;
    /// The button that skips the wait for a video, and what stands there when that is not on offer.
    Ref<Node> AdQuestBut, questIcon;

    void ShowWait() const;
};

/// The three daily tasks: their draw, their completion notice and, in the lobby, their rewards and waits.
class Tasks : public Manager<Tasks> {
public:
    static constexpr int SlotCount = 3, KindCount = 6;
    static constexpr int EmptySlot = Record::SaveTasks::EmptySlot, NoAdQuest = 5;

    /// The slot whose wait the pending video is to skip.
    static inline int& curAdQuest = LaunchScoped(NoAdQuest);

    Ref<SaveLoadManager> saveLoadManager;
    std::array<TaskClass, KindCount> tasks;
    /// By slot: the index of its definition in `tasks`, or `EmptySlot`.
    std::array<int, SlotCount> rand{EmptySlot, EmptySlot, EmptySlot};
    /// By slot. An emptied slot keeps its definition until it is refilled or the scene ends.
    std::array<const TaskClass*, SlotCount> curTasks{};
    /// The completion notice has an animation and a sound.
    Ref<Node> taskWin;
    Ref<Label> taskName;

    // The lobby alone has these.
    Ref<TimerManager> dtc;
    Ref<LootBox> lootBox;
    Ref<Node> errorWin;
    Ref<Animation> lockWin;
    std::array<TaskSlot, SlotCount> taskSlot;

    void OnStart() override;

    bool IsCurrent(int kind) const;
    void CheckTask(int id, int value);

    void OpenTasks(bool open);
    void OpenConnectionErrorWin(bool open);
    void NewTask(int i);
    void ChangeTask(int i);
    void GetReward(int i);
    /// Marks the video that skips a slot's wait as pending; its reward.
    void GetAdQuest(int i);
    void GetAdQuestShown(int i);
    /// The band, 1 to 6, that sets a reward's coins.
    int GetMap() const;

private:
    void Draw(int slot);
    void SaveSlots();
    void CheckStartTasks();
    void GetTasksValue();
    void ShowTaskNotify(const std::string& name, int id);
    void OfferRewards();
    void UpdateTasks();
    void ShowTasks();
    Sequence ShowNewTask(int slot);
    void GetQuestCount(int kind);

    std::array<int, SlotCount> taskVal{};
};

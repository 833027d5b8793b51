/*
 * Builds the daily tasks tab: one card per slot, with two faces in the same place. AddTask makes
 * the face of a running task, which starts visible, and AddWait the hidden one with the countdown
 * to the next task. Both fill the same TaskSlot, through which Tasks updates the card, and the
 * buttons pass the slot's index back to Tasks. The card as a whole carries the flip animation.
 */
#include "Scenes/Lobby/Profile/Profile.h"
#include "Scenes/Widgets/ConnectionError.h"
#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Menu/Profile/Tasks.h"
#include "Scripts/Menu/Rewards/LootBox.h"
#include "Scripts/Menu/Rewards/TimerManager.h"

using namespace Kit;

namespace {

// Shared by the buttons for changing, collecting and skipping. The first two lie on the same face,
// so only one of them should be shown at a time.
const Place Foot = At(Anchor::Bottom, {0, 22}, {440, 96});

void AddRewards(Ref<Node> card, TaskSlot& slot) {
    Line(card, Text("tasks.reward"), 24, Across(Anchor::Top, -414, 32, 30), Anchor::Centre, Palette::Steel);
    const auto well = Well(card, Across(Anchor::Top, -448, 104, 22));
    Art(well, "Lobby/Chests/ordinary", At(Anchor::Left, {12, 8}, {112, 106}));
    Icon(well, "coin", At(Anchor::Left, {138, 2}, {58, 58}));
    slot.money = Line(well, 0, 38, At(Anchor::Left, {202, 2}, {116, 56}), Anchor::Left);
    Icon(well, "gem", At(Anchor::Left, {330, 2}, {58, 58}));
    slot.gem = Line(well, 0, 38, At(Anchor::Left, {394, 2}, {66, 56}), Anchor::Left);
}

void AddTask(Ref<Node> card, Ref<Tasks> tasks, int index) {
    // A reference into the array in Tasks, so what is set here is set in the manager itself.
    // AddWait fills the remaining fields of the same entry.
    TaskSlot& slot = tasks->taskSlot[index];
    const auto panel = slot.acceptTask = Group(card, "acceptTask");
    slot.icon = Exhibit(panel, {}, Palette::Blue, Across(Anchor::Top, -20, 230, 22));
    slot.taskName = Line(panel, "", 38, Across(Anchor::Top, -256, 92, 28));
    slot.taskName->wraps = true;
    slot.slider = Bar(panel, Palette::Green, Across(Anchor::Top, -354, 46, 26));
    // A child of the bar, so the text lies on it and is hidden along with it.
    slot.progress = Line(slot.slider->node, "", 30, Fill(2));
    AddRewards(panel, slot);

    // Either button hides this.
    Line(Well(panel, At(Anchor::Bottom, {0, 34}, {420, 76})), Text("tasks.running"), 30, Fill(20, 4, 20, 8),
         Anchor::Centre, Palette::Steel);
    // Foot is 440 by 96 and the note under it 420 by 76, so a shown button covers the note
    // completely and the note needs no switch of its own.
    slot.changeBut = Hide(
        IconTextButton(panel, Face::Special, "swap", Text("tasks.change"), Foot, BIND(tasks, Tasks::ChangeTask, index))
            .node);
    // The holder is what the slot shows and hides, and the throb below is set on it too, so the
    // button inside just fills it.
    slot.rewardBut = Hide(Group(panel, "rewardBut", Foot));
    IconTextButton(slot.rewardBut, Face::Buy, "gift", Text("tasks.collect"), Fill(),
                   BIND(tasks, Tasks::GetReward, index));
    Throb(slot.rewardBut, 1.04f);
}

void AddWait(Ref<Node> card, Ref<Tasks> tasks, int index, Ref<NetAdapter> videos) {
    TaskSlot& slot = tasks->taskSlot[index];
    const auto panel = slot.timerTask = Hide(Group(card, "timerTask"));
    Exhibit(panel, IconSprite("clock"), Palette::Unlit, Across(Anchor::Top, -20, 300, 22));
    Line(panel, Text("tasks.next"), 36, Across(Anchor::Top, -356, 52, 28), Anchor::Centre, Palette::Cream);
    slot.coolDown = Heading(Well(panel, Across(Anchor::Top, -424, 104, 22)), "", 54, Fill(20, 6, 20, 10));
    // Takes the foot of the card while the skip button is hidden. The slot keeps both, so that one
    // can be exchanged for the other.
    slot.questIcon = Icon(panel, "tasks", At(Anchor::Bottom, {0, 28}, {96, 96}))->node;
    slot.questIcon->opacity = 0.45f;
    const PushButton skip =
        IconTextButton(panel, Face::Special, "video", Text("tasks.skip"), Foot, BIND(tasks, Tasks::GetAdQuest, index));
    // Adds a second action to the tap. ShowRewarded is given no index, so it is GetAdQuest that
    // tells Tasks which slot the video is for.
    skip.button->onTap.push_back(BIND(videos, NetAdapter::ShowRewarded));
    slot.AdQuestBut = Hide(skip.node);
}

}  // namespace

void BuildTasksTab(const Lobby& lobby, Ref<Node> panel) {
    const auto tasks = lobby.managers.Get<Tasks>();
    tasks->dtc = lobby.managers.Get<TimerManager>();
    tasks->lootBox = lobby.managers.Get<LootBox>();
    // This is the lock made in BuildFrame, copied here once, so the frame must be complete by now.
    tasks->lockWin = lobby.managers.Get<Menu>()->lockGarWin;
    tasks->errorWin = ConnectionError(lobby.popups, BIND(tasks, Tasks::OpenConnectionErrorWin, false));

    for (int index = 0; index < Tasks::SlotCount; ++index) {
        const auto card = Card(panel, ProfileColumn(index, Tasks::SlotCount));
        AddTask(card, tasks, index);
        AddWait(card, tasks, index, lobby.managers.Get<NetAdapter>());
        tasks->taskSlot[index].animation = Animate(card);
        // The clip's event captures this source by value, because the event fires long after this
        // pass of the loop has ended.
        const auto flip = card->Add<AudioSource>("Sound/card-flip");
        // Squeezes the card to 0.02 of its width at 0.25 seconds and opens it again by 0.5, which
        // looks like a card being turned. It acts on the card and not on a face, so the turn looks
        // the same whichever face is shown; a change of face is least visible at 0.25 seconds.
        Animate(card)
            ->Define()
            .Event(0, [flip] { Settings::Play(flip); })
            .Stretch(card, {{0, {1, 1}}, {0.25f, {0.02f, 1}, Ease::In}, {0.5f, {1, 1}, Ease::Out}});
    }
}

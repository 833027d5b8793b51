/*
 * Turns two tuning files into achievement and task definitions, and builds the notice that goes
 * with each of the two. `AddReports` first links both managers with the save manager, and only
 * then lets each of the two adders fill its manager. Both adders get their plaque from
 * `MakeNotice`, put extra widgets on its right-hand side and leave the nodes with the manager. The
 * notice's clip is defined here but not started.
 */
#include "Scenes/Shell/Reports.h"

#include <fmt/core.h>

#include "Engine/Core/Data.h"
#include "Scenes/Widgets/Kit.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Menu/Championship/Championship.h"
#include "Scripts/Menu/Profile/Achievements.h"
#include "Scripts/Menu/Profile/Tasks.h"

using namespace Kit;

namespace {

// The name leads to every text: a name "x" gives the title key "achievement.x" and goal keys that
// begin with it.
AchievClass ReadAchievement(const Data& data) {
    const std::string key = "achievement." + data["name"].String();
    AchievClass achievement{Text(key), IconSprite(data["icon"].String())};
    const auto targets = data["targets"].Items();
    // One target makes a single tier and three make three; any other count fails. The points are
    // then asked for with the same count, so that one index serves both lists.
    if (targets.size() != 1 && targets.size() != 3) data["targets"].Fail("must hold one or three");
    const auto points = data["points"].Items(int(targets.size()));
    for (size_t tier = 0; tier < targets.size(); ++tier) {
        // Tiers count from 0 but their keys from 1, so tier 0 reads ".goal-1". Without
        // `goalPerTier` all tiers share ".goal".
        const std::string goal = data.Bool("goalPerTier", false) ? fmt::format(".goal-{}", tier + 1) : ".goal";
        achievement.tiers.push_back({Text(key + goal), targets[tier].Int(), points[tier].Int()});
    }
    return achievement;
}

TaskClass ReadTask(const Data& data) {
    TaskClass task{.id = data["kind"].Int(),
                   .taskName = Text(data["text"].String()),
                   .icon = IconSprite(data["icon"].String()),
                   .quantity = data["quantity"].Int(),
                   .gem = data["gems"].Int()};
    // The transform assigns to elements that are already there and adds none, so `money` must have
    // room for `Campaign::MapCount` amounts.
    std::ranges::transform(data["money"].Items(Campaign::MapCount), task.money.begin(),
                           [](const Data& coins) { return coins.Int(); });
    return task;
}

/// A plaque that slides in from the right for a few seconds and never takes a pointer.
struct Notice {
    // Carries the sound and the clip, and stays active while the plaque under it is hidden.
    Ref<Node> node;
    Ref<Image> icon;
    Ref<Label> text;
    Ref<Node> plaque;
};

// `textMargin` is the room kept free at the right end of both lines for what the caller adds
// there.
Notice MakeNotice(Ref<Node> popups, float top, Phrase heading, AudioClip sound, float textMargin) {
    constexpr Vec2 Size{660, 136};
    // Small enough to leave the road ahead in view.
    constexpr float Scale = 0.82f;
    // In seconds: the plaque is in place at 0.35, stands still until 3.2 and is switched off at
    // 3.5.
    constexpr float Arrived = 0.35f, Leaving = 3.2f, Gone = 3.5f;
    // The scale takes 660 * 0.18 = 118.8 off the width, half of it on each side. The box therefore
    // moves 59.4 to the right, less a margin of 24, which makes 35.4.
    const auto node = Group(popups, "Notice", At(Anchor::TopRight, {Size.x * (1 - Scale) / 2 - 24, -top}, Size));
    node->SetLocalScale(Scale);
    const auto plaque = Hide(Art(node, "Ui/Kit/panel", Fill())->node);
    const auto seat = Group(plaque, "Seat", At(Anchor::Left, {-16, 3}, {140, 140}));
    Spin(Art(seat, "Ui/Kit/rays", Fill(-56), Palette::Gold.WithAlpha(0.8f))->node, 8);
    Art(seat, "Ui/Kit/tile", Fill(4));
    const auto icon = Icon(seat, "tasks", Fill(20));
    Line(plaque, heading, 23, Fill(138, 22, textMargin, 84), Anchor::Left, Palette::Gold);
    const auto text = Line(plaque, "", 34, Fill(138, 54, textMargin, 30), Anchor::Left);

    node->Add<AudioSource>(sound);
    // On unscaled time the notice keeps its pace even when the game's time is slowed or stopped.
    Animate(node)->isUnscaled = true;
    Animate(node)
        ->Define()
        .Active(plaque, 0, true)
        .X(plaque, {{0, 820}, {Arrived, 0, Ease::Back}, {Leaving, 0}, {Gone, 820, Ease::In}})
        .Scale(icon->node, {{Arrived, 1}, {Arrived + 0.12f, 1.3f, Ease::Out}, {Arrived + 0.4f, 1}})
        .Active(plaque, Gone, false);
    return {node, icon, text, plaque};
}

void AddAchievements(Ref<Node> popups, Ref<Achievements> achievements) {
    std::ranges::transform(Data::Load("Tuning/Achievements.json").Items(Achievements::Count),
                           achievements->achievements.begin(), ReadAchievement);
    // The star covers 124 to 168 from the right edge, so a text margin of 176 just clears it.
    const Notice notice = MakeNotice(popups, 144, Text("achievements.earned"), "Sound/achievement", 176);
    achievements->achievEarn = notice.node;
    achievements->earnIcon = notice.icon;
    achievements->earnName = notice.text;
    achievements->earnTier = Line(notice.plaque, "", 25, At(Anchor::TopRight, {-30, -22}, {140, 32}), Anchor::Right);
    Icon(notice.plaque, "star", At(Anchor::Right, {-124, -12}, {44, 44}));
    achievements->earnPoints = Heading(notice.plaque, "", 38, At(Anchor::Right, {-30, -12}, {90, 48}), Anchor::Right);
}

void AddTasks(Ref<Node> popups, Ref<Tasks> tasks) {
    std::ranges::transform(Data::Load("Tuning/Tasks.json").Items(Tasks::KindCount), tasks->tasks.begin(), ReadTask);
    // A plaque is 136 * 0.82 = 111.5 high and this one hangs 118 below that of the achievements,
    // so both can show at once.
    const Notice notice = MakeNotice(popups, 262, Text("tasks.done"), "Sound/task-done", 110);
    Icon(notice.plaque, "check", At(Anchor::Right, {-32, 3}, {68, 68}));
    tasks->taskWin = notice.node;
    tasks->taskName = notice.text;
}

}  // namespace

void Shell::AddReports(Ref<Node> popups, const Managers& managers) {
    const auto saves = managers.Get<SaveLoadManager>();
    // Nothing here needs wiring to it, so the result is dropped.
    managers.Get<Championship>();
    saves->achCollection = managers.Get<Achievements>();
    saves->task = managers.Get<Tasks>();
    saves->achCollection->saveLoadManager = saves->task->saveLoadManager = saves;
    // Reads the link stored above, so it has to come after it.
    AddAchievements(popups, saves->achCollection);
    AddTasks(popups, saves->task);
}

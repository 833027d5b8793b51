/*
 * Calls behaviours from one list for each phase, sorted by start rank and then by serial. Resuming
 * puts a behaviour among the newcomers of a phase, the next dispatch of that phase admits it, and
 * it drops out once it is idle there, not running or destroyed. Steps and frames reach only those
 * whose start has been called.
 */
#include "Engine/Scene/Dispatcher.h"

#include "Engine/Scene/Guard.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneTree.h"

namespace {

struct Entry {
    std::pair<int, uint64_t> turn;
    Ref<Behaviour> behaviour;
};

struct Roster {
    // Newcomers wait apart because a callback may enlist others during the walk through `entries`,
    // which must not grow then.
    std::vector<Entry> entries, newcomers;

    void Admit() {
        if (newcomers.empty()) return;
        std::ranges::sort(newcomers, {}, &Entry::turn);
        const auto firstNew = entries.insert(entries.end(), newcomers.begin(), newcomers.end());
        std::ranges::inplace_merge(entries, firstNew, {}, &Entry::turn);
        newcomers.clear();
    }
};

auto& rosters = LaunchScoped<std::array<Roster, 4>>();

}  // namespace

void Dispatcher::Enlist(Behaviour& behaviour) {
    const Entry entry{{SceneTree::StartRank(behaviour), behaviour.Serial()}, &behaviour};
    for (size_t phase = 0; phase < rosters.size(); ++phase) {
        if (behaviour.isIdle[phase] || std::exchange(behaviour.isListed[phase], true)) continue;
        rosters[phase].newcomers.push_back(entry);
    }
}

void Dispatcher::Dispatch(Behaviour::Phase phase, void (Behaviour::*callback)()) {
    const auto index = size_t(phase);
    Roster& roster = rosters[index];
    roster.Admit();
    std::erase_if(roster.entries, [&](const Entry& entry) {
        Behaviour* behaviour = entry.behaviour.Pointer();
        if (!behaviour) return true;
        if (behaviour->IsRunning()) {
            // Marked before the call, so a start that throws is not tried again.
            if (phase == Behaviour::Phase::Start) behaviour->isIdle[index] = true;
            // One that a callback has shown during this pass may be listed here with its start
            // still due; it is passed over but kept.
            const bool hasStarted = behaviour->isIdle[int(Behaviour::Phase::Start)];
            if (hasStarted) Guarded(*behaviour, [&] { (behaviour->*callback)(); });
        }
        // Read after the call, which may have hidden the node or, in the base version of the
        // method, marked the behaviour idle.
        behaviour->isListed[index] = behaviour->IsRunning() && !behaviour->isIdle[index];
        return !behaviour->isListed[index];
    });
}

void Dispatcher::Start() {
    // A start may wake others, so this goes on until none is left.
    while (!rosters[int(Behaviour::Phase::Start)].newcomers.empty()) {
        Dispatch(Behaviour::Phase::Start, &Behaviour::OnStart);
    }
}

void Dispatcher::Step() {
    Start();
    Dispatch(Behaviour::Phase::Step, &Behaviour::OnStep);
}

void Dispatcher::Frame() {
    Start();
    Dispatch(Behaviour::Phase::Frame, &Behaviour::OnFrame);
}

void Dispatcher::LateFrame() {
    Start();
    Dispatch(Behaviour::Phase::LateFrame, &Behaviour::OnLateFrame);
}

void Dispatcher::Focus(bool hasFocus) {
    for (const auto& behaviour : Scene::Root()->Collect<Behaviour>()) {
        if (behaviour->IsRunning()) Guarded(*behaviour, [&] { behaviour->OnFocus(hasFocus); });
    }
}

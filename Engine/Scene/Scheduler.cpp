/*
 * Runs delayed calls and timed sequences for behaviours. `Add` and `Start` fill two shared
 * containers, and `RunDue` goes through the calls first, then the sequences. Both passes sweep out
 * finished entries only at their end, so game code may add or remove some while they run.
 */
#include "Engine/Scene/Scheduler.h"

#include <list>

#include "Engine/Scene/Guard.h"

namespace {

/// Frame times are floats, so a sum of them may fall just short of a round delay.
constexpr double Slack = 1e-5;

struct Call {
    Ref<Behaviour> owner;
    Scheduler::Method method;
    double due;
    float interval;
};

struct Running {
    Ref<Behaviour> owner;
    // The owner's `sequenceEra` at the start; once the two differ, the sequence is over.
    int era;
    Sequence sequence;
};

auto& calls = LaunchScoped<std::vector<Call>>();
auto& sequences = LaunchScoped<std::list<Running>>();

// Nothing falls due while frames take no time, not even a call without delay.
bool IsDue(double time) { return Clock::FrameTime() > 0 && Clock::Now() + Slack >= time; }

}  // namespace

Until Seconds(float duration) {
    return Until([due = Clock::Now() + duration] { return IsDue(due); });
}

void Scheduler::Add(Behaviour& owner, Method method, float delay, float interval) {
    calls.push_back({&owner, method, Clock::Now() + delay, interval});
}

void Scheduler::Remove(const Behaviour& owner, Method method) {
    for (Call& call : calls) {
        if (call.owner.Pointer() == &owner && call.method == method) call.owner = {};
    }
}

void Scheduler::Start(Behaviour& owner, Sequence sequence) {
    if (!owner.node->IsLive()) return;
    // Read before the first stretch runs, so that a change of era within it ends this sequence
    // too.
    const int era = owner.sequenceEra;
    Guarded(owner, [&] { sequence.Continue(); });
    if (!sequence.IsDone()) sequences.push_back({&owner, era, std::move(sequence)});
}

void Scheduler::RunDue() {
    RunDueCalls();
    ContinueSequences();
}

void Scheduler::RunDueCalls() {
    // By index: a call may add further ones.
    for (size_t index = 0; index < calls.size(); ++index) {
        const Call call = calls[index];
        if (!call.owner || !IsDue(call.due)) continue;
        // Moved on before the call, so that a `Remove` from within it holds. Counting from `due`
        // keeps the rhythm: due at 1.0 with interval 0.5 but run at 1.2, it is next due at 1.5.
        if (call.interval > 0) {
            calls[index].due += call.interval;
        } else {
            calls[index].owner = {};
        }
        Guarded(*call.owner, [&] { (*call.owner.*call.method)(); });
    }
    std::erase_if(calls, [](const Call& call) { return !call.owner; });
}

void Scheduler::ContinueSequences() {
    const auto isOver = [](const Running& running) {
        return !running.owner || running.owner->sequenceEra != running.era || running.sequence.IsDone();
    };
    auto running = sequences.begin();
    // Counts only the sequences present at the outset; one started meanwhile waits for the next
    // pass.
    for (size_t left = sequences.size(); left > 0; --left, ++running) {
        if (!isOver(*running)) Guarded(*running->owner, [&] { running->sequence.Continue(); });
    }
    sequences.remove_if(isOver);
}

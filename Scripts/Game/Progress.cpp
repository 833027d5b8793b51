/*
 * Stores and saves each new value before it reports that value to the achievements or tasks.
 */
#include "Scripts/Game/Progress.h"

#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Profile/Achievements.h"
#include "Scripts/Menu/Profile/Tasks.h"

int Progress::Counter(Achiev id) { return Stored::Achiev(int(id)).Get(); }

void Progress::Set(Achiev id, int value) {
    Stored::Achiev(int(id)).Set(value);
    Store::Save();
    Achievements::instance->CheckAchiev(int(id), value);
}

void Progress::Count(Achiev id) { Set(id, Counter(id) + 1); }

// Keeps a best, not a sum: with 12 stored, 9 and 12 change nothing, while 15 is stored and
// reported.
void Progress::Record(Achiev id, int value) {
    if (value > Counter(id)) Set(id, value);
}

bool Progress::Set(TaskKind kind, int value) {
    // A kind that is not current leaves the stored counter untouched, for `Count` too.
    if (!Tasks::instance->IsCurrent(int(kind))) return false;
    Stored::Task(int(kind)).Set(value);
    Store::Save();
    Tasks::instance->CheckTask(int(kind), value);
    return true;
}

bool Progress::Count(TaskKind kind) { return Set(kind, Stored::Task(int(kind)).Get() + 1); }

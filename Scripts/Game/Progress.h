#pragma once

enum class Achiev {
    UpgradesMaxed,
    CarsMaxed,
    RacesWon,
    ObjectsInOneRace,
    FirstUnlock,
    MapsDone,
    ShotsInOneRace,
    SawKills,
    AllSuperBonuses,
    Distance,
    CleanRace,
    Flips,
    ThreeRivalsWrecked,
    SevenBarrels,
    FlameShots,
    RivalsWrecked,
    PartLevel,
    ZombiesInOneRace,
    NoWreck,
    BombShots,
    RandomBoxes,
    Barrels,
    Objects,
    Zombies,
    TaskRewards,
};

enum class TaskKind { Objects = 0, Zombies = 1, Distance = 2, Barrels = 3, Wins = 5, Rivals = 6 };

/// How progress reaches the achievements and the daily tasks: the counter is stored and saved, then reported.
namespace Progress {

int Counter(Achiev id);
void Set(Achiev id, int value);
/// Adds one.
void Count(Achiev id);
/// Only when `value` beats the counter.
void Record(Achiev id, int value);

// These act only while a task of that kind is among the current ones, and say whether it is.
bool Set(TaskKind kind, int value);
bool Count(TaskKind kind);

}  // namespace Progress

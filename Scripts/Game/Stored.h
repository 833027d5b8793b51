#pragma once

#include "Engine/Storage/Entry.h"
#include "Scripts/Game/Campaign.h"

/// Every entry of the player's profile.
namespace Stored {

inline constexpr std::string_view Yes = "Yes", No = "No";

inline std::string Numbered(const char* prefix, int number) { return prefix + std::to_string(number); }

// The seven records.
inline const StringEntry Data{"Data"}, DataStage{"DataStage"}, DataAchievs{"DataAchievs"}, DataTasks{"DataTasks"},
    DataColors{"DataColors"}, DataDetails{"DataDetails"}, DataModProgress{"DataModProgress"};

// Shell.
inline const IntEntry Money{"Money"}, Gems{"Gems"}, SoundOn{"SoundOn"}, MusicOn{"MusicOn"}, RateMe{"RateMe"};
inline const FloatEntry Sound{"Sound"}, Music{"Music"};
/// -1 when the player has not chosen one.
inline const IntEntry Language{"Language", -1, 0, 8};
inline const StringEntry PP{"PP"};

// Lessons.
inline const StringEntry FirstGo{"FirstGo"}, FirstGas{"FirstGas"}, RocketLearn{"RocketLearn"}, NitroLearn{"NitroLearn"},
    RotateLearn{"RotateLearn"};
inline const IntEntry TankUpgrade{"TankUpgrade"};

// The race to be driven.
inline const IntEntry CurrentMap{"CurrentMap", 1, 1, Campaign::MapCount};
inline const IntEntry CurrentLevel{"CurrentLevel", 0, 0, Campaign::LevelCount - 1};
inline const IntEntry CurrentStage{"CurrentStage", 1, 1, Campaign::MostStages};
inline const IntEntry RaceCount{"RaceCount", 2};

// Garage.
inline const IntEntry Car{"Car", 0, 0, CarCount - 1}, CurSet{"CurSet", 0, 0, 3};
inline IntEntry CarSet(int car) { return {Numbered("CarSet", car), 0, 0, 3}; }
inline IntEntry CarColor(int car) { return {Numbered("CarColor", car), 0, 0, PaintCount - 1}; }
inline IntEntry TryCar(int car) { return IntEntry(Numbered("TryCar", car)); }
inline IntEntry AttemptCar(int car) { return IntEntry(Numbered("AttemptCar", car)); }
/// The level of the part at a position of the set, counted from 0.
inline IntEntry Bild(int position) { return {Numbered("Bild", position + 1), 0, 0, 9}; }

// Results. Levels count from 0 here and from 1 in the keys.
inline const IntEntry TotalDistance{"TotalDistance"}, Distance{"Distance"}, RecordDistance{"RecordDistance"},
    Destroies{"Destroies"}, ZombieRaceKill{"ZombieRaceKill"};
inline const StringEntry GameDone{"GameDone"};
inline FloatEntry TimeRec(int level) { return FloatEntry(Numbered("TimeRec", level + 1)); }
inline StringEntry TimeRecord(int level) { return StringEntry(Numbered("TimeRecord", level + 1)); }
inline IntEntry AchTime(int level) { return {Numbered("AchTime", level + 1), 0, 0, 1200}; }

// Counters and achievements.
inline const IntEntry TrickCount{"TrickCount"}, TotalZombie{"TotalZombie"}, FlameCount{"FlameCount"},
    BombCount{"BombCount"}, TotalDestroy{"TotalDestroy"}, TotalExplode{"TotalExplode"};
inline const IntEntry Achievements{"Achievements"}, TotalAchievCount{"TotalAchievCount"}, TotalAchievs{"TotalAchievs"};
inline IntEntry Achiev(int id) { return IntEntry(Numbered("Achiev", id)); }

// Daily tasks.
inline IntEntry Task(int kind) { return IntEntry(Numbered("Task", kind + 1)); }
inline IntEntry TaskCheck(int kind) { return IntEntry(Numbered("TaskCheck", kind + 1)); }
inline IntEntry TaskID(int kind) { return IntEntry(Numbered("TaskID", kind)); }
inline const StringEntry TasksExist{"TasksExist"};
inline const IntEntry TotalTask{"TotalTask"};

// Loot boxes and cool-downs.
inline IntEntry Loot(int slot) { return {Numbered("Loot", slot + 1), 0, 0, 2}; }
/// 1: a race has been won, and the lobby has not given its box yet.
inline const IntEntry Victory{"Victory"};
/// The coins of an opened chest, until they have been paid.
inline const IntEntry LootCoin{"LootCoin"};
inline TimeEntry TimeBox(int slot) { return TimeEntry(Numbered("TimeBox", slot)); }
inline TimeEntry TimeReward(int slot) { return TimeEntry(Numbered("TimeReward", slot)); }
inline const TimeEntry TimeChange{"TimeChange"}, FreeBoxTime{"FreeBoxTime"}, FreeCoinTime{"FreeCoinTime"},
    FreeCarTime{"FreeCarTime"};

// Championship.
inline const StringEntry PlayerName{"PlayerName"}, Profile{"Profile"};
inline const IntEntry PlayerFlag{"PlayerFlag"};

// Badges.
inline const IntEntry NotifyChest{"NotifyChest"}, NotifyTask{"NotifyTask"}, NotifyPaint{"NotifyPaint"},
    NotifyPart{"NotifyPart"};

}  // namespace Stored

#pragma once

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>

#include "Tools/Playtest/Pilot.h"

enum class Upgraded { None, Expected, Max };

/// One race on a profile that has had its lessons.
struct RacePlan {
    int level = 0;
    /// By default the one that the campaign expects.
    std::optional<int> car;
    Upgraded upgrades = Upgraded::Expected;
    Skill skill = Skill::Good;
    /// A folder for a picture every two seconds.
    std::string shots;
    /// Logs where every car is, twice a second.
    bool isTraced = false;
};

struct RaceReport {
    /// "victory", "defeat" or "stuck".
    std::string result;
    int place = 0, wrecks = 0, resets = 0, zombies = 0, objects = 0, barrels = 0, rivalsWrecked = 0;
    float seconds = 0, length = 0, meanSpeed = 0, topSpeed = 0, airborne = 0;
    /// Where the car got to, and the share of its health that was left.
    float reached = 0, health = 0;
    /// The share of the race with a rival on screen, or nearly so.
    float contested = 0;
    /// Over the best rival that was still racing at the end.
    std::optional<float> lead;
    /// The least distance to a live rival in the track's last quarter.
    std::optional<float> closest;
};

/// Writes the plan's profile, after which `write` may change it, and goes through the lobby to the starting grid.
void EnterRace(Driver& driver, const RacePlan& plan, const std::function<void()>& write = {});
/// From the lobby to the starting grid.
void StartRace(Driver& driver, int level);
/// From the grid until the result is booked.
RaceReport DriveRace(Driver& driver, const RacePlan& plan);
/// The running race, for the `state` command.
nlohmann::ordered_json RaceState();

// The two modes. Each ends with one line of JSON.
bool RunRace(Driver& driver, const RacePlan& plan, std::ostream& answer);
bool RunBench(Driver& driver, const RacePlan& plan, bool draws, int races, std::ostream& answer);

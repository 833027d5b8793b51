/*
 * Prepares, drives and measures one race. `EnterRace` writes a player fit for the level while the
 * game is closed, launches it and starts the level through the menus. `DriveRace` needs that race
 * to be running already; it plays frame by frame until the race ends or a time limit passes, while
 * a `Watcher` samples the car after each frame, and then adds the game's own counters to the
 * report. `RunRace` joins the two and prints the report as JSON.
 */
#include "Tools/Playtest/RaceRun.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/Weapon.h"
#include "Scripts/Car/Wheels.h"
#include "Scripts/DynamicObj/Ragdoll.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Map/BarrelDestroy.h"
#include "Scripts/Map/DestroyObj.h"
#include "Scripts/Menu/Garage/UpgradeKind.h"
#include "Scripts/Rivals/AI.h"
#include "Tools/Playtest/Expected.h"
#include "Tools/Playtest/Starts.h"

using Json = nlohmann::ordered_json;

namespace {

// Rounds as a double, so that JSON shows 12.35 and not the long tail of a widened float.
double Rounded(float value) { return std::round(double(value) * 100) / 100; }

void WritePlayer(const RacePlan& plan) {
    const Expected expected = ExpectedByLevel.at(size_t(plan.level));
    const int car = plan.car.value_or(expected.car);
    // Any other car may still be locked at that level.
    WriteSeasonedPlayer(car == expected.car ? plan.level : Campaign::LevelCount);
    Stored::Car.Set(car);

    const int tier = plan.upgrades == Upgraded::Max    ? Expected::TopTier
                     : plan.upgrades == Upgraded::None ? 0
                                                       : expected.tier;
    Record::SaveData data;
    for (int index = 0; index < UpgradeKindCount; ++index) {
        const auto kind = UpgradeKind(index);
        const int first = Upgrades::Level(data, car, kind);
        // Spreads the tiers over the levels that this upgrade has on this car. From 2 to 10 at
        // tier 3 of 7 the way is 8 * 3 / 7 = 3.4, rounded to 3, so the level becomes 5. Tier 0
        // keeps the first level, and `TopTier` reaches the last.
        const float steps = float((Upgrades::TopLevel(kind) - first) * tier) / Expected::TopTier;
        Upgrades::SetLevel(data, car, kind, first + int(std::lround(steps)));
    }
    Record::Write(data);
}

void ChooseLevel(Driver& driver, int level) {
    // Levels count from 0 but the stages on the map from 1, so level 0 is `SelectStage(1)`.
    const std::string stage = fmt::format("Map::SelectStage({})", level + 1);
    driver.AwaitAndTap("Map::OpenMap(true)");
    driver.Wait(1);
    driver.AwaitAndTap(fmt::format("Map::SelectMap({})", Campaign::MapOf(level)));
    // One tap marks a level, and the next starts it.
    for (int tap = 0; tap < 2; ++tap) driver.AwaitAndTap(stage);
}

void Trace() {
    const CarController& car = *CarController::instance;
    std::string line =
        fmt::format("{:5.1f} s  x {:6.1f}  y {:5.1f}  vx {:5.1f}  angle {:4.0f}  health {:4.0f}  nitro {:3.0f}",
                    GameManager::instance->racingTime, car.Position().x, car.Position().y, car.rb->Velocity().x,
                    SignedAngle(car.node->Angle()), car.curHealth, car.boost);
    for (const auto& rival : RaceManager::instance->curRivals) {
        // Rivals are shown relative to the player: a plus means that the rival is ahead.
        line += fmt::format("  | {:+6.1f} vx {:5.1f} health {:4.0f}", rival->Position().x - car.Position().x,
                            rival->rb->Velocity().x, rival->curHealth);
    }
    Log::Line(line);
}

/// Follows the car from the release to the finish.
class Watcher {
public:
    RaceReport report;

    void Watch() {
        const CarController& car = *CarController::instance;
        if (!car.isStartRace || car.isFinish || car.isShowResult) return;
        // The exchange runs on each frame of the race, so a wreck is counted only when the waiting
        // begins; 90 frames of waiting are still one wreck.
        if (!std::exchange(wasWaiting, car.isWaiting) && car.isWaiting) ++report.wrecks;
        // Frames spent waiting stay out of the averages and leave the last values as they were.
        if (car.isWaiting) return;

        ++frames;
        const float speed = car.rb->Velocity().x;
        const bool isFlying = !FrontWheel::stateFrontWheel && !BackWheel::stateBackWheel && !CarController::grounded;
        // A running mean that needs no sum: speeds of 10 and 20 give 10, then 10 + (20 - 10) / 2 =
        // 15. `frames` has just been raised, so the divisor is never zero.
        report.meanSpeed += (speed - report.meanSpeed) / frames;
        report.airborne += (float(isFlying) - report.airborne) / frames;
        report.topSpeed = std::max(report.topSpeed, speed);
        // Overwritten on each sampled frame, so the report ends with the last values before the
        // finish.
        report.place = RaceManager::instance->place;
        report.reached = car.Position().x;
        report.health = Clamp01(car.curHealth / car.maxHealth);
        // Has to come after `reached` and `frames` are updated, since it measures from both.
        WatchRivals();
    }

private:
    void WatchRivals() {
        constexpr float Near = 16;
        const bool isLastQuarter = report.reached > 0.75f * GameManager::instance->FinishX();
        bool isContested = false;
        // Describes this frame alone, and stays empty when every rival is wrecked.
        report.lead.reset();
        for (const auto& rival : RaceManager::instance->curRivals) {
            const float lead = report.reached - rival->Position().x;
            if (rival->isDestr) continue;
            // The smallest lead wins, so it is positive only when the player is ahead of all:
            // rivals 5 behind and 30 ahead give -30.
            report.lead = std::min(lead, report.lead.value_or(lead));
            isContested |= std::abs(lead) < Near;
            // Unlike the lead, this is kept from frame to frame, as the narrowest gap of the last
            // quarter.
            if (isLastQuarter) report.closest = std::min(std::abs(lead), report.closest.value_or(std::abs(lead)));
        }
        report.contested += (float(isContested) - report.contested) / frames;
    }

    float frames = 0;
    bool wasWaiting = false;
};

}  // namespace

void EnterRace(Driver& driver, const RacePlan& plan, const std::function<void()>& write) {
    driver.profile.Open([&] {
        WritePlayer(plan);
        // Runs after the player is written, so the caller can change what the plan has set.
        if (write) write();
    });
    LaunchIntoLobby(driver);
    StartRace(driver, plan.level);
}

void StartRace(Driver& driver, int level) {
    // The lobby's start button leads to the current level; any other has to be chosen on the map.
    if (Stored::CurrentLevel.Get() == level) {
        driver.AwaitAndTap("Menu::LoadGame");
    } else {
        ChooseLevel(driver, level);
    }
    if (!driver.WaitUntil(IsInRace, 10)) throw CommandError("the race did not start");
}

RaceReport DriveRace(Driver& driver, const RacePlan& plan) {
    constexpr int StuckAfter = 300;
    const int fps = driver.options.fps;
    // A pilot who is already at the wheel stays, in which case the plan's skill is ignored and the
    // report shows no resets.
    const auto pilot = driver.pilot ? nullptr : Hire(driver, plan.skill);
    if (!plan.shots.empty()) std::filesystem::create_directories(plan.shots);

    Watcher watcher;
    const GameManager& session = *GameManager::instance;
    // The limit is counted in frames, so it is simulated time: at 60 frames a second, 300 seconds
    // are 18,000 frames.
    for (int frame = 1; frame <= StuckAfter * fps && !session.isEndRace; ++frame) {
        driver.Frame();
        watcher.Watch();
        // At one frame a second `fps / 2` is 0, and `max` keeps the remainder from dividing by it.
        if (plan.isTraced && frame % std::max(1, fps / 2) == 0) Trace();
        if (!plan.shots.empty() && frame % (2 * fps) == 0) {
            // Named by the second: at 60 frames a second, frame 120 becomes 002.png.
            driver.Shot(fmt::format("{}/{:03}.png", plan.shots, frame / fps));
        }
    }

    RaceReport report = watcher.report;
    const bool hasWon = CarController::instance->endRace && report.place == 1;
    // A race that ran into the limit is "stuck", whatever the place; a victory also needs the
    // car's own `endRace`.
    report.result = !session.isEndRace ? "stuck" : hasWon ? "victory" : "defeat";
    report.seconds = session.racingTime;
    report.length = session.FinishX();
    report.resets = pilot ? pilot->resets : 0;
    report.zombies = Ragdoll::raceKillCount;
    report.objects = DestroyObj::countBox;
    report.barrels = BarrelDestroy::countBarrel;
    report.rivalsWrecked = RaceManager::instance->countDestr;
    // Takes the wheel from any pilot, including one that the caller had put there. One hired here
    // lifts its fingers on return, when the last share of it goes.
    driver.pilot = {};
    return report;
}

// Reads the race's objects directly, so it may be called only while a race is running.
Json RaceState() {
    const CarController& car = *CarController::instance;
    Json details = Json::array();
    for (const float factor : car.details) details.push_back(Rounded(factor));
    return {{"x", Rounded(car.Position().x)},
            {"y", Rounded(car.Position().y)},
            {"vx", Rounded(car.rb->Velocity().x)},
            {"health", Rounded(car.curHealth)},
            {"maxHealth", Rounded(car.maxHealth)},
            {"nitro", Rounded(car.boost)},
            {"rockets", car.countRocket},
            {"ammo", Weapon::patronCount},
            {"place", RaceManager::instance->place},
            {"time", Rounded(GameManager::instance->racingTime)},
            {"timeScale", Clock::TimeScale()},
            {"details", details}};
}

bool RunRace(Driver& driver, const RacePlan& plan, std::ostream& answer) {
    EnterRace(driver, plan);
    const RaceReport report = DriveRace(driver, plan);
    // `closest` and `lead` become null when no rival gave them a value.
    answer << Json{{"ok", true},
                   {"result", report.result},
                   {"place", report.place},
                   {"seconds", Rounded(report.seconds)},
                   {"length", Rounded(report.length)},
                   {"wrecks", report.wrecks},
                   {"resets", report.resets},
                   {"zombies", report.zombies},
                   {"objects", report.objects},
                   {"barrels", report.barrels},
                   {"meanSpeed", Rounded(report.meanSpeed)},
                   {"topSpeed", Rounded(report.topSpeed)},
                   {"airborne", Rounded(report.airborne)},
                   {"reached", Rounded(report.reached)},
                   {"health", Rounded(report.health)},
                   {"rivalsWrecked", report.rivalsWrecked},
                   {"contested", Rounded(report.contested)},
                   {"closest", report.closest ? Json(Rounded(*report.closest)) : Json()},
                   {"lead", report.lead ? Json(Rounded(*report.lead)) : Json()}}
           << std::endl;
    // A defeat or a stuck race is still an answer; only an exception makes this mode fail here.
    return true;
}

/*
 * Throws random input at the game and checks after each command that nothing has broken.
 * `RunMonkey` splits the steps into episodes, each with a driver and a seed of its own; an episode
 * writes a starting profile, takes its random steps and then has to find its way back to the
 * lobby. Its actions all pass as text through `Do`, which records them, runs them as a script and
 * then checks the fault count, the wallet and the saved records. A broken check throws `Failure`,
 * which ends that episode alone and prints its seed and script.
 */
#include "Tools/Playtest/Monkey.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/Game/Stored.h"
#include "Tools/Playtest/Script.h"
#include "Tools/Playtest/Sight.h"
#include "Tools/Playtest/Starts.h"

using Json = nlohmann::ordered_json;

namespace {

constexpr long EpisodeSteps = 400;
// Each try ends with a wait of 1.2 seconds, so the monkey gets at least 180 seconds of game time
// to find the lobby.
constexpr int MostTriesToGetHome = 150;
/// -1 is a player who has never launched the game.
constexpr std::array StartLevels{-1, -1, 1, 3, 8, 14, 15, 22, 30, 34, 35};
// Parts of control names, the preferred ones first. "Close" would match "Video::Close" too, so the
// narrower sign has to come before it to have any effect.
constexpr std::array WaysBack{"Accept", "Video::Close", "GarageLoad", "Learn", "(false)", "Close"};

// A type of its own, because `RunMonkey` counts only broken checks; any other exception ends the
// whole run.
class Failure : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// The members of the records in which no entry may ever fall.
const std::pair<const StringEntry&, std::vector<const char*>> GrowingRecords[] = {
    {Stored::Data, {"upSpeed", "upSusp", "upTire", "upBoost", "upTank", "upRecovery", "upDefence", "upWeapon"}},
    {Stored::DataStage, {"road"}},
    {Stored::DataAchievs, {"achVal"}},
    {Stored::DataColors, {"colorKey"}},
    {Stored::DataDetails, {"mods"}},
    {Stored::DataModProgress, {"lvl"}},
};

/// One profile's life with the monkey. Everything goes through script commands, so the script repeats it.
class Episode {
public:
    std::string script;

    Episode(const DriverOptions& options, std::set<std::string>& scenes)
        : driver(options), random(options.seed), scenes(scenes) {}

    void Play(long steps) {
        WriteProfile(random.Pick(StartLevels));
        for (long step = 0; step < steps; ++step) Step();
        GoHome();
    }

private:
    void WriteProfile(int level) {
        // A negative level writes nothing, not even a wallet, so the profile stays as the driver
        // found it.
        if (level < 0) return;
        for (const auto& [key, value] : SeasonedPlayer(level)) {
            // Dumping the value as JSON quotes strings and escapes line breaks, which keeps each
            // command on one line of the script.
            Do(fmt::format("set {} {}", key, std::visit([](const auto& it) { return Json(it).dump(); }, value)));
        }
        Do(fmt::format("set Money {}", random.Pick(std::array{0, 300, 50000})));
        Do(fmt::format("set Gems {}", random.Pick(std::array{0, 35, 5000})));
    }

    void Step() {
        // The first step of an episode is therefore a launch, and so is the step after a kill or a
        // quit.
        if (!driver.IsRunning()) return Do("launch");
        // The limits below are running totals out of 200. Taps take 0 to 99, which is half of all
        // steps, and 0 to 11 of these tap twice; waits take 134 to 181, or 24 percent; only 199
        // ends the game.
        const int draw = random.Int(0, 199);
        if (draw < 100) return TapAny(draw < 12 ? 2 : 1);
        if (draw < 112) return PressOrRelease();
        if (draw < 124) return Drag();
        if (draw < 134) return Do(fmt::format("key {}", random.Pick(std::array{"Escape", "Escape", "A", "S", "Q"})));
        if (draw < 182) return Do(fmt::format("wait {}", random.Pick(std::array{0.05, 0.1, 0.3, 0.6, 1.1, 2.5, 6.0})));
        if (draw < 185) return Do(fmt::format("type {}", random.Pick(std::array{"Ann", "車&=%", "\"Я\"", "0"})));
        if (draw < 188) return Switch("focus");
        if (draw < 191) return Switch("online");
        if (draw < 193) return Switch("videos");
        if (draw < 196) return Do(fmt::format("clock {}", random.Pick(std::array{-90000, 600, 4000, 50000})));
        if (draw < 199) return DriveOn();
        Do(random.Chance(0.7f) ? "kill" : "quit");
    }

    void Switch(const char* what) { Do(fmt::format("{} {}", what, random.Chance(0.7f) ? "on" : "off")); }

    void TapAny(int times) {
        const auto controls = ReachableControls();
        if (controls.empty()) return Do("wait 0.5");
        const std::string& control = random.Pick(controls);
        // Several controls on a screen can share a name. If three do, `matches` is 3 and the
        // command ends in #1, #2 or #3, so that each of them can be hit.
        const int matches = int(std::ranges::count(controls, control));
        const std::string command = fmt::format("tap {}#{}", control, random.Int(1, matches));
        while (times-- > 0) Do(command);
    }

    void PressOrRelease() {
        // The finger stays down over the steps in between, so other input meets a held control.
        // `held` is emptied before the command runs, so a refused release is not tried again.
        if (!held.empty()) return Do("release " + std::exchange(held, {}));
        const auto controls = ReachableControls();
        if (!controls.empty()) Do("press " + (held = random.Pick(controls)));
    }

    void Drag() {
        std::string command = "drag";
        // Four fractions for the two ends of the drag and one for its seconds. They are rounded in
        // the text that is both run and recorded, so a replay gets the same numbers.
        for (int number = 0; number < 5; ++number) command += fmt::format(" {:.2f}", random.Float(0, 1));
        Do(command);
    }

    /// Random taps alone would never see the end of a race.
    void DriveOn() {
        if (SceneKind() != "race") return;
        Do("pilot good");
        Do(fmt::format("wait {}", random.Int(10, 70)));
        Do("pilot off");
    }

    /// Tries the controls that look like a way back first, and then any.
    void GoHome() {
        for (int tries = 0; tries < MostTriesToGetHome; ++tries) {
            if (!driver.IsRunning()) Do("launch");
            // Being in the lobby is not enough: its start button must be within reach as well.
            if (SceneKind() == "lobby" && IsReachable("Menu::LoadGame")) return;
            const auto controls = ReachableControls();
            const auto wayBack = FindWayBack(controls);
            // The chances here and below keep the monkey from repeating one choice forever when
            // the likeliest control leads nowhere.
            if (wayBack && random.Chance(0.7f)) {
                Do("tap " + *wayBack);
            } else if (SceneKind() == "race" && random.Chance(0.5f)) {
                Do("key Escape");
            } else if (IsReachable("SnapScrolling::SwipeRight") && random.Chance(0.8f)) {
                Do("tap SnapScrolling::SwipeRight");
            } else {
                TapAny(1);
            }
            Do("wait 1.2");
        }
        throw Failure("no control or key leads back to the lobby");
    }

    static std::optional<std::string> FindWayBack(const std::vector<std::string>& controls) {
        for (const char* sign : WaysBack) {
            for (const std::string& control : controls) {
                if (control.find(sign) != std::string::npos) return control;
            }
        }
        return {};
    }

    /// A command may well be refused, as the second tap on a button that the first has hidden.
    void Do(const std::string& command) {
        // Recorded before it runs, so the command that broke something is the last line of the
        // printed script.
        script += command + '\n';
        std::istringstream line(command);
        std::ostringstream ignored;
        RunScript(driver, line, ignored);
        // Compared with the count at the start of this episode, so faults of earlier episodes do
        // not fail it too.
        if (Log::FaultCount() != faultsBefore) throw Failure("the engine caught an error");
        if (!driver.IsRunning()) return;
        scenes.insert(SceneKind());
        if (Stored::Money.Get() < 0 || Stored::Gems.Get() < 0) throw Failure("the wallet is negative");
        for (const auto& [entry, members] : GrowingRecords) CheckGrowth(entry, members);
    }

    // Compares a record with its text after the previous command; the first text seen is only
    // remembered. Levels of [2, 0] may become [2, 1], but [1, 1] fails at index 0. The remembered
    // texts outlive a kill, so progress that is missing after the next launch counts as lost.
    void CheckGrowth(const StringEntry& entry, const std::vector<const char*>& members) {
        const std::string text = entry.Get(), earlierText = std::exchange(records[entry.Key()], text);
        if (earlierText.empty() || earlierText == text) return;
        if (text.empty()) throw Failure(entry.Key() + " has been lost");
        const Json now = Json::parse(text), earlier = Json::parse(earlierText);
        for (const char* member : members) {
            for (size_t index = 0; index < earlier.at(member).size(); ++index) {
                if (now.at(member).at(index) >= earlier.at(member).at(index)) continue;
                throw Failure(fmt::format("{} has lost progress in {}[{}]", entry.Key(), member, index));
            }
        }
    }

    Driver driver;
    Random random;
    std::set<std::string>& scenes;
    std::string held;
    std::map<std::string, std::string> records;
    int faultsBefore = Log::FaultCount();
};

}  // namespace

Json RunMonkey(DriverOptions options, long steps) {
    std::set<std::string> scenes;
    Random seeds(options.seed);
    int failures = 0;
    for (long done = 0; done < steps; done += EpisodeSteps) {
        // Drawn from the run's seed, so the same seed and number of steps give the same episodes.
        options.seed = uint64_t(seeds.Int(1, 1'000'000'000));
        // Stands outside the `try` so that its script can still be printed after `Play` has
        // thrown.
        Episode episode(options, scenes);
        try {
            // The last episode takes what is left: 1000 steps make episodes of 400, 400 and 200.
            episode.Play(std::min(EpisodeSteps, steps - done));
        } catch (const Failure& failure) {
            ++failures;
            // Goes to standard error, which leaves standard output to the final report.
            std::cerr << "# options: --seed " << options.seed << '\n' << episode.script;
            std::cerr << "# failure: " << failure.what() << std::endl;
        }
        if (done > 0 && done % (25 * EpisodeSteps) == 0)
            Log::Line(fmt::format("{} steps, {} failures", done, failures));
    }
    return {{"steps", steps}, {"failures", failures}, {"scenes", scenes}};
}

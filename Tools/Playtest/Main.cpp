/*
 * Turns the command line into one playtest mode and an exit code. Parsing does not run a mode: the
 * subcommand's callback only stores its function in `chosen`, and `main` calls that once the
 * assets have been checked, so a mistake in the arguments ends the program before a game starts.
 * Options common to the modes land in one `DriverOptions` or in `buildSettings`, and the stored
 * function reads them by reference when it runs. Success needs both a mode that returns true and a
 * log without faults.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Scenes/CheckAssets.h"
#include "Scripts/Game/Campaign.h"
#include "Scripts/System/BuildSettings.h"
#include "Tools/Playtest/CampaignRun.h"
#include "Tools/Playtest/Monkey.h"
#include "Tools/Playtest/RaceRun.h"
#include "Tools/Playtest/Script.h"
#include "Tools/Playtest/Tour.h"

namespace {

// Differs from `EXIT_FAILURE`, so that a caller can tell a mistyped command line from a playtest
// that went badly.
constexpr int BadUsage = 2;

Vec2 ParseSize(const std::string& text) {
    int width = 0, height = 0;
    char rest = 0;
    // The final `%c` catches leftovers: "1280x720" fills two fields and passes, while "1280x720p"
    // fills three and "1280" only one. Five characters at most are read for each number, so
    // neither can overflow.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || width < 1 || height < 1) {
        // This is a kind of `CLI::ParseError`, so a bad size ends in `main` as bad usage.
        throw CLI::ValidationError("--size", "must be WIDTHxHEIGHT");
    }
    return {width, height};
}

// Hands the report back, so that a mode can print it and judge one of its members in a single
// expression.
nlohmann::ordered_json Print(nlohmann::ordered_json report) {
    std::cout << report << std::endl;
    return report;
}

void AddCommonOptions(CLI::App& app, DriverOptions& options) {
    app.add_option("--seed", options.seed);
    app.add_option_function<std::string>("--size", [&](const std::string& text) { options.size = ParseSize(text); });
    app.add_option("--fps", options.fps)->check(CLI::Range(1, 1000));
    app.add_option("--profile", options.profile, "The profile's folder; by default a fresh temporary one");
    app.add_option("--language", options.language, "The device's language");
    app.add_option("--utc", options.utc, "The device's clock, in seconds since 1970");
    app.add_flag("--offline", options.isOffline);
    app.add_option("--server", buildSettings.ratingServerUrl, "The rating server; by default the built-in one");
    app.add_option("--ca-file", options.caFile, "Certificates to trust in place of the system's");
    app.add_option("--test-code", buildSettings.testMenuCode, "The code of the hidden test menu");
}

template <class T>
void AddChoice(CLI::App& mode, const std::string& name, T& value, const std::map<std::string, T>& choices) {
    // The map is copied because the callback runs during parsing, when the caller's temporary is
    // gone; `value` is a reference and must live until then. `IsMember` has already refused
    // unknown words, so `at` finds its key.
    const auto choose = [&value, choices](const std::string& word) { value = choices.at(word); };
    mode.add_option_function<std::string>(name, choose)->check(CLI::IsMember(choices));
}

void AddRaceOptions(CLI::App& mode, RacePlan& plan) {
    mode.add_option("--level", plan.level)->required()->check(CLI::Range(0, Campaign::LevelCount - 1));
    mode.add_option("--car", plan.car, "By default the one that the level expects")->check(CLI::Range(0, CarCount - 1));
    AddChoice(mode, "--upgrades", plan.upgrades,
              {{"none", Upgraded::None}, {"expected", Upgraded::Expected}, {"max", Upgraded::Max}});
    AddChoice(mode, "--pilot", plan.skill, {{"gas", Skill::Gas}, {"good", Skill::Good}});
}

}  // namespace

int main(int count, char** arguments) {
    CLI::App app("Plays Gravel & Graves on a simulated device.");
    // With `fallthrough` the common options may also follow the mode, as in "race --level 3 --seed
    // 7".
    app.fallthrough()->require_subcommand(1);
    DriverOptions options;
    AddCommonOptions(app, options);

    // Each mode says whether it went well.
    std::function<bool()> chosen;
    const auto addMode = [&](const char* name, const char* purpose, std::function<bool()> mode) {
        // `mode` is a parameter and has to be copied, while `chosen` outlives the parsing and is
        // written through a reference.
        return app.add_subcommand(name, purpose)->callback([&chosen, mode] { chosen = mode; });
    };

    addMode("script", "Carries out the commands on standard input", [&] {
        Driver driver(options);
        return RunScript(driver, std::cin, std::cout);
    });

    // Shared by race and bench, which cannot mix their values because one run takes exactly one
    // mode.
    RacePlan plan;
    CLI::App& race = *addMode("race", "Drives one race", [&] {
        Driver driver(options);
        return RunRace(driver, plan, std::cout);
    });
    AddRaceOptions(race, plan);
    race.add_option("--shots", plan.shots, "A folder for a picture every two seconds");
    race.add_flag("--trace", plan.isTraced, "Logs where every car is, twice a second");

    bool draws = false;
    int races = 1;
    CLI::App& bench = *addMode("bench", "Times the frames of one race", [&] {
        Driver driver(options);
        return RunBench(driver, plan, draws, races, std::cout);
    });
    AddRaceOptions(bench, plan);
    bench.add_flag("--draw", draws,
                   "Draws each frame, waits for it, and starts the next when a window would, at --fps");
    bench.add_option("--races", races, "Drives it so many times and times the last, to show that memory stays flat")
        ->check(CLI::PositiveNumber);

    addMode("campaign", "Plays from an empty profile to the credits", [&] {
        Driver driver(options);
        return Print(RunCampaign(driver))["finished"] == true;
    });

    long steps = 0;
    // Gets the options and not a driver, since each episode builds a driver of its own with
    // another seed.
    CLI::App& monkey = *addMode("monkey", "Does random things to the game and checks that nothing breaks",
                                [&] { return Print(RunMonkey(options, steps))["failures"] == 0; });
    monkey.add_option("--steps", steps)->required()->check(CLI::PositiveNumber);

    std::string folder;
    CLI::App& tour = *addMode("tour", "Takes a picture of every screen and checks its texts", [&] {
        const auto report = Print(RunTour(options, folder));
        return report["missingGlyphs"] == 0 && report["overflows"] == 0;
    });
    tour.add_option("folder", folder, "Without one, only the texts are checked");

    try {
        app.parse(count, arguments);
        CheckAssets();
        // The mode stands first, so the fault count includes what went wrong while it ran.
        return chosen() && Log::FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here as a `ParseError`, but with exit code 0.
        return app.exit(error) == 0 ? EXIT_SUCCESS : BadUsage;
    } catch (const std::exception& error) {
        Log::Line(error.what());
        return EXIT_FAILURE;
    }
}

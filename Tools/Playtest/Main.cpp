#include <CLI/CLI.hpp>
#include <iostream>

#include "Engine/Core/Log.h"
#include "Scripts/System/BuildSettings.h"
#include "Tools/Playtest/Script.h"

namespace {

constexpr int BadUsage = 2;

Vec2 ParseSize(const std::string& text) {
    int width = 0, height = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || width < 1 || height < 1) {
        throw CLI::ValidationError("--size", "must be WIDTHxHEIGHT");
    }
    return {width, height};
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
    app.add_option("--test-code", buildSettings.testMenuCode, "The code of the hidden test menu");
}

}  // namespace

int main(int count, char** arguments) {
    CLI::App app("Plays Gravel & Graves on a simulated device.");
    app.fallthrough()->require_subcommand(1);
    DriverOptions options;
    AddCommonOptions(app, options);

    // Each mode says whether it went well.
    std::function<bool()> chosen;
    const auto addMode = [&](const char* name, const char* purpose, std::function<bool()> mode) {
        return app.add_subcommand(name, purpose)->callback([&chosen, mode] { chosen = mode; });
    };

    addMode("script", "Carries out the commands on standard input", [&] {
        Driver driver(options);
        return RunScript(driver, std::cin, std::cout);
    });

    try {
        app.parse(count, arguments);
        return chosen() && Log::FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? EXIT_SUCCESS : BadUsage;
    } catch (const std::exception& error) {
        Log::Line(error.what());
        return EXIT_FAILURE;
    }
}

/*
 * Plays each leg of the route with a Driver of its own and checks the labels at every stop. One
 * Tourist serves all the legs, so its counts, picture numbers and list of checked texts run
 * through the whole tour. A failed step throws and ends the tour.
 */
#include "Tools/Playtest/Tour.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/Ui/Label.h"
#include "Scenes/Maps/TrackFile.h"
#include "Scripts/System/BuildSettings.h"
#include "Tools/Playtest/Script.h"
#include "Tools/Playtest/Starts.h"
#include "Tools/Playtest/TourRoute.h"

namespace {

// A label drawn at exactly this scale still passes; below it counts as an overflow.
constexpr float LeastShrink = 0.6f;

class Tourist {
public:
    int screens = 0, missingGlyphs = 0, overflows = 0;

    explicit Tourist(std::string folder) : folder(std::move(folder)) {}

    void Travel(const DriverOptions& options, const TourLeg& leg) {
        // Declared before the driver, so the substitute track is in place when the driver is made
        // and outlives it.
        std::optional<SubstituteTrack> track;
        if (!leg.track.empty()) track.emplace(leg.track);
        Driver driver(options);
        if (leg.level >= 0) driver.profile.Open([&] { WriteSeasonedPlayer(leg.level); });

        std::string lines(leg.steps);
        // Every ';' ends a step, so no argument may contain one.
        std::ranges::replace(lines, ';', '\n');
        std::istringstream steps(lines);
        for (std::string step; std::getline(steps >> std::ws, step);) Take(driver, step);
    }

private:
    void Take(Driver& driver, const std::string& step) {
        // "look map-6" gives "map-6". A step without a blank gives the whole step, which the
        // branches below then leave unused.
        const std::string argument = step.substr(step.find(' ') + 1);
        if (step.starts_with("go ")) return driver.AwaitAndTap(argument);
        if (step.starts_with("look ")) driver.Wait(1);
        if (step.starts_with("look ") || step.starts_with("snap ")) return Look(driver, argument);
        std::istringstream command(step);
        std::ostringstream answer;
        // The script's JSON answer, with the failed command and its error, becomes the exception's
        // text.
        if (!RunScript(driver, command, answer)) throw CommandError(answer.str());
    }

    /// Checks the texts beyond a scroll panel's edge too.
    void Look(Driver& driver, const std::string& name) {
        // Counts even when no picture is saved, and numbers the files: the first is
        // "01-privacy.png".
        ++screens;
        if (!folder.empty()) driver.Shot(fmt::format("{}/{:02}-{}.png", folder, screens, name));
        for (const auto& label : Scene::Root()->Collect<Label>()) {
            // The same label with the same text is checked once, however many screens show it; a
            // new text is checked again. Labels that are not running are not recorded, so they can
            // still be checked later.
            if (!label->IsRunning() || !checked.insert(label->Shown() + std::to_string(label->Serial())).second)
                continue;
            if (label->MissingGlyphs() > 0) Log::Line(fmt::format("{}: glyphs missing in: {}", name, label->Shown()));
            missingGlyphs += label->MissingGlyphs();
            if (label->Shrink() >= LeastShrink) continue;
            Log::Line(fmt::format("{}: shrinks to {:.0f} %: {}", name, 100 * label->Shrink(), label->Shown()));
            ++overflows;
        }
    }

    std::string folder;
    std::set<std::string> checked;
};

}  // namespace

nlohmann::ordered_json RunTour(const DriverOptions& options, const std::string& folder) {
    if (!folder.empty()) std::filesystem::create_directories(folder);
    // Without a code the test menu would stay shut.
    if (buildSettings.testMenuCode.empty()) buildSettings.testMenuCode = "000000";
    // Must be shared by the legs, or each would restart the numbering and overwrite counts.
    Tourist tourist(folder);
    for (const TourLeg& leg : TourRoute()) tourist.Travel(options, leg);
    return {{"screens", tourist.screens}, {"missingGlyphs", tourist.missingGlyphs}, {"overflows", tourist.overflows}};
}

#include <sys/resource.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <numeric>

#include "Engine/Graphics/Renderer.h"
#include "Tools/Playtest/RaceRun.h"

namespace {

using Watch = std::chrono::steady_clock;

double Rounded(double value) { return std::round(value * 1000) / 1000; }

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

}  // namespace

bool RunBench(Driver& driver, const RacePlan& plan, bool draws, std::ostream& answer) {
    std::vector<double> frames;
    Watch::time_point frameStart;
    int drawCalls = 0;

    // The pilot's own thinking is no part of a frame.
    Pilot pilot(driver, plan.skill);
    driver.pilot = [&] {
        pilot.Drive();
        frameStart = Watch::now();
    };
    driver.observer = [&] {
        if (!IsInRace()) return;
        if (draws) drawCalls = std::max(drawCalls, driver.Draw().DrawCalls());
        frames.push_back(std::chrono::duration<double, std::milli>(Watch::now() - frameStart).count());
    };
    EnterRace(driver, plan);
    // The race's first frame is the one that builds its scenes.
    const double load = frames.at(0);
    frames.clear();
    DriveRace(driver, plan);
    driver.observer = {};

    const size_t quarter = frames.size() / 4;
    const double growth = std::reduce(frames.end() - long(quarter), frames.end()) /
                          std::reduce(frames.begin(), frames.begin() + long(quarter));
    std::ranges::sort(frames);
    answer << nlohmann::ordered_json{{"ok", true},
                                     {"frames", frames.size()},
                                     {"meanMs",
                                      Rounded(std::reduce(frames.begin(), frames.end()) / double(frames.size()))},
                                     {"p99Ms", Rounded(frames.at(frames.size() * 99 / 100))},
                                     {"maxMs", Rounded(frames.back())},
                                     {"lastQuarterToFirst", Rounded(growth)},
                                     {"loadMs", Rounded(load)},
                                     {"drawCalls", drawCalls},
                                     {"peakRssMb", Rounded(PeakMegabytes())}}
           << std::endl;
    return true;
}

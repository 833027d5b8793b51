#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <numeric>
#include <thread>

#include "Engine/Graphics/Renderer.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Game/GameManager.h"
#include "Tools/Playtest/RaceRun.h"
#include "Tools/Playtest/Sight.h"

namespace {

using Watch = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Long enough for a window to have opened and counted up.
constexpr float SecondsToSettle = 4;

double Rounded(double value) { return std::round(value * 1000) / 1000; }

double Mean(std::span<const double> values) {
    return std::reduce(values.begin(), values.end()) / double(values.size());
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Rounded(double(usage.ru_maxrss) / 1024);
}

/// Times the driver's frames, in milliseconds. The pilot's own thinking is no part of a frame.
class Stopwatch {
public:
    /// Since the scene's first frame, which builds it and readies its pictures.
    std::vector<double> frames;
    /// The frames from the start signal to the finish, by the quarter of the track that the car was on.
    std::array<std::vector<double>, 4> quarters;
    /// That first frame. The scene before it has been drawn, as it has for a player, so OpenGL is running already.
    double load = 0;
    int drawCalls = 0, quads = 0, passes = 0;
    /// Leaves most frames undrawn.
    bool hurries = true;

    Stopwatch(Driver& driver, bool draws) : driver(driver), draws(draws) {
        driver.observer = [this] { EndFrame(); };
    }
    ~Stopwatch() { driver.observer = {}; }

    void Drive(const RacePlan& plan) {
        startX.reset();
        Pilot pilot(driver, plan.skill);
        driver.pilot = [&] {
            pilot.Drive();
            frameStart = Watch::now();
        };
        DriveRace(driver, plan);
    }

private:
    void EndFrame() {
        const bool isNewScene = !scenes;
        scenes = Scene::Root();
        if (draws && (isNewScene || !hurries || frames.size() % size_t(2 * driver.options.fps) == 0)) {
            const Renderer& renderer = driver.Draw();
            drawCalls = std::max(drawCalls, renderer.DrawCalls());
            quads = std::max(quads, renderer.Quads());
            passes = std::max(passes, renderer.Passes());
        }
        const auto now = Watch::now();
        frames.push_back(std::chrono::duration<double, std::milli>(now - std::exchange(frameStart, now)).count());
        // As in the window, each drawn frame waits for its turn, and the driver's threads sleep until then: waking
        // them and filling caches anew are part of what a frame costs a player.
        if (draws && !hurries) {
            nextDue =
                std::max(nextDue + std::chrono::duration_cast<Watch::duration>(Seconds(1.0 / driver.options.fps)), now);
            std::this_thread::sleep_until(nextDue);
        }
        if (isNewScene) load = std::exchange(frames, {}).back();
        const Ref<CarController> car = CarController::instance;
        if (car && car->isStartRace && !car->isFinish) {
            if (!startX) startX = car->Position().x;
            const float share = (car->Position().x - *startX) / (GameManager::instance->FinishX() - *startX);
            quarters.at(size_t(std::clamp(int(share * 4), 0, 3))).push_back(frames.back());
        }
    }

    Driver& driver;
    bool draws;
    Ref<Node> scenes;
    std::optional<float> startX;
    Watch::time_point frameStart = Watch::now(), nextDue;
};

void LeaveRace(Driver& driver) {
    const std::string garage = "LoadScene::GarageLoad(END_RACE)";
    const auto isInLobby = [] { return SceneKind() == "lobby"; };
    // The ending leads there by itself.
    driver.WaitUntil([&] { return isInLobby() || IsReachable(garage); }, 60);
    if (!isInLobby()) driver.Tap(garage);
    if (!driver.WaitUntil(isInLobby, 10)) throw CommandError("the lobby did not open");
    driver.Wait(SecondsToSettle);
    if (IsReachable("Menu::OpenOrder(false)")) driver.Tap("Menu::OpenOrder(false)");
}

}  // namespace

bool RunBench(Driver& driver, const RacePlan& plan, bool draws, int races, std::ostream& answer) {
    Stopwatch watch(driver, draws);
    std::vector<double> peaks;
    EnterRace(driver, plan);
    for (int race = 1; race < races; ++race) {
        watch.Drive(plan);
        LeaveRace(driver);
        peaks.push_back(PeakMegabytes());
        StartRace(driver, plan.level);
    }

    watch.hurries = false;
    watch.drawCalls = watch.quads = watch.passes = 0;
    watch.quarters = {};
    const std::clock_t start = std::clock();
    watch.Drive(plan);
    const double processor = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
    std::vector<double> frames = std::exchange(watch.frames, {});
    const size_t quarter = frames.size() / 4;
    const double growth = Mean(std::span(frames).last(quarter)) / Mean(std::span(frames).first(quarter));
    std::ranges::sort(frames);
    driver.Wait(SecondsToSettle);
    nlohmann::ordered_json report{
        {"ok", true},
        {"frames", frames.size()},
        {"meanMs", Rounded(Mean(frames))},
        {"p99Ms", Rounded(frames.at(frames.size() * 99 / 100))},
        {"maxMs", Rounded(frames.back())},
        {"allThreadsMs", Rounded(processor / double(frames.size()))},
        {"lastQuarterToFirst", Rounded(growth)},
        {"lastTrackQuarterToFirst", Rounded(Mean(watch.quarters[3]) / Mean(watch.quarters[0]))},
        {"drawCalls", watch.drawCalls},
        {"quads", watch.quads},
        {"passes", watch.passes},
        {"resultMaxMs", Rounded(std::ranges::max(watch.frames))},
        {"loadMs", Rounded(watch.load)}};

    watch.hurries = true;
    LeaveRace(driver);
    peaks.push_back(PeakMegabytes());
    report["lobbyLoadMs"] = Rounded(watch.load);
    report["peakRssMb"] = peaks;
    answer << report << std::endl;
    return true;
}

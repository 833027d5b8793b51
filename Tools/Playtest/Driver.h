#pragma once

#include <map>

#include "App/LocalChampionship.h"
#include "Engine/Runtime.h"
#include "Engine/Services/SimulatedDevice.h"
#include "Engine/Ui/Input.h"
#include "Tools/Playtest/Profile.h"

class OffscreenTarget;
class PacedNetwork;
class Renderer;

/// A command that could not be carried out.
class CommandError : public std::runtime_error {
    using runtime_error::runtime_error;
};

struct DriverOptions {
    uint64_t seed = 1;
    Vec2 size{1280, 720};
    int fps = 60;
    /// Empty makes a temporary one.
    std::string profile;
    std::string language = "en";
    int64_t utc = 1'800'000'000;
    bool isOffline = false;
    /// Certificates to trust in place of the system's.
    std::string caFile;
};

/// Runs the whole real game on a simulated device and clock, and plays it through pointers and keys only.
/// A control is named as `Reach` takes it.
class Driver {
public:
    const DriverOptions options;
    SimulatedDevice device;
    const Profile profile;
    /// Runs before each frame of the running game: whoever is at the wheel.
    std::function<void()> pilot;
    /// Runs after each frame.
    std::function<void()> observer;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    bool IsRunning() const { return runtime.has_value(); }
    void Launch();
    /// As a user closes it.
    void Quit();
    /// With no chance to save.
    void Kill();

    void Frame();
    void Wait(float seconds);
    /// Runs frames until the condition holds; false when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    void Await(const std::string& control, float seconds = 30);

    // Each of these ends with a frame.
    void Tap(const std::string& control);
    void AwaitAndTap(const std::string& control);
    void Press(const std::string& control);
    void Release(const std::string& control);
    /// In fractions of the screen, from its upper left corner.
    void Drag(Vec2 from, Vec2 to, float seconds);
    void HitKey(Key key);
    void Type(const std::string& text);
    void SetFocus(bool hasFocus);

    /// For a pilot: puts a finger on the control or lifts it, with no frame. False when it is out of reach.
    bool Hold(const std::string& control, bool isDown);
    bool IsHolding(const std::string& control) const { return fingers.contains(control); }

    /// Draws the current frame and waits for it.
    Renderer& Draw();
    void Shot(const std::string& pngFile);

private:
    struct Finger {
        int id;
        Vec2 place;
    };

    Runtime& Running();
    void PutFingerOn(const std::string& control);

    std::optional<LocalChampionship> championship;
    std::unique_ptr<PacedNetwork> network;
    std::unique_ptr<OffscreenTarget> target;
    std::optional<Runtime> runtime;
    std::unique_ptr<Renderer> renderer;
    std::map<std::string, Finger> fingers;
    int nextPointer = 0, launches = 0;
};

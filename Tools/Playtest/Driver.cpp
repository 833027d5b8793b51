/*
 * Runs the game without a window, one fixed step at a time, on a simulated device whose clock
 * moves only with the frames. Launch builds the runtime and Quit or Kill takes it down; in
 * between, all waiting and input comes down to Frame, which calls the pilot, steps the game and
 * then calls the observer. The game may quit during any Frame, so loops that call it test
 * `runtime` again before they go on. Fingers are kept by the name of the control they press.
 */
#include "Tools/Playtest/Driver.h"

#include "Engine/Graphics/OffscreenTarget.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Ui/TextInput.h"
#include "Scenes/Game.h"
#include "Tools/Playtest/PacedNetwork.h"
#include "Tools/Playtest/Sight.h"

Driver::Driver(DriverOptions chosen) : options(std::move(chosen)), profile(options.profile) {
    device.screenSize = options.size;
    device.language = options.language;
    device.utcSeconds = double(options.utc);
    device.isOnline = !options.isOffline;
}

// A pilot lifts its fingers as it goes.
Driver::~Driver() { pilot = {}; }

// Doubles as a guard: methods that ignore the result call it just to throw when no game is
// running.
Runtime& Driver::Running() {
    if (!runtime) throw CommandError("the game is not running");
    return *runtime;
}

void Driver::Launch() {
    if (runtime) throw CommandError("the game is running already");
    // A flag left from the last run would make the first Frame quit at once.
    device.hasQuit = false;
    championship.emplace(profile.Folder());
    network = std::make_unique<PacedNetwork>(device, 1.f / float(options.fps), options.caFile);
    // A later launch is another day for the player, with other draws.
    const uint64_t seed = options.seed + (uint64_t(launches++) << 32);
    // The host holds pointers into the device and the network, so both must exist before the
    // runtime. With seed 7 the first launch gets 7 and the second 4294967303.
    runtime.emplace(Host{device, profile.Folder(), nullptr, network.get(), seed}, GameScenes());
    Frame();
}

void Driver::Quit() {
    Running().Commit();
    Kill();
}

// Skips the Commit that Quit makes. The runtime goes before the network it points to. `target`
// stays, to be used again by the next Draw.
void Driver::Kill() {
    Running();
    renderer.reset();
    runtime.reset();
    network.reset();
    championship.reset();
    fingers.clear();
}

void Driver::Frame() {
    Runtime& game = Running();
    if (pilot && Scene::Root()) pilot();
    device.utcSeconds += 1.0 / options.fps;
    game.Frame(1.f / float(options.fps));
    // The observer comes before the quit is handled, so it still finds the runtime in place.
    if (observer) observer();
    if (device.hasQuit) Quit();
}

void Driver::Wait(float seconds) {
    Running();
    // Counts game time, not real time: 1.5 seconds at 60 frames a second is 90 frames. It ends
    // early, without an error, if the game quits.
    for (long left = std::lround(double(seconds) * options.fps); left > 0 && runtime; --left) Frame();
}

// Tests the condition before the first frame and once more after the last, so zero seconds still
// tests it once. A game that quits meanwhile gives false.
bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    Running();
    for (long left = std::lround(double(seconds) * options.fps); runtime && !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return IsRunning();
}

void Driver::Await(const std::string& control, float seconds) {
    if (!WaitUntil([&] { return IsReachable(control); }, seconds))
        throw CommandError(control + " did not come in reach");
}

// Runs no frame and does nothing if the finger is already as asked. Lifting uses the stored place,
// so it works even when the control has since moved out of reach; only a press can return false.
bool Driver::Hold(const std::string& control, bool isDown) {
    if (isDown == IsHolding(control)) return true;
    if (!isDown) {
        const Finger finger = fingers.extract(control).mapped();
        Input::PointerUp(finger.id, finger.place);
        return true;
    }
    const auto place = Reach(control);
    if (!place) return false;
    Input::PointerDown(nextPointer, *place);
    fingers[control] = {nextPointer++, *place};
    return true;
}

void Driver::PutFingerOn(const std::string& control) {
    Running();
    // A finger already there is lifted first, or Hold would return true without a new press.
    Hold(control, false);
    if (!Hold(control, true)) throw CommandError(control + " is not reachable");
}

// Finger down and finger up both happen before the one frame that Release runs, whereas Press
// gives the game a frame with the finger still down.
void Driver::Tap(const std::string& control) {
    PutFingerOn(control);
    Release(control);
}

void Driver::AwaitAndTap(const std::string& control) {
    Await(control);
    Tap(control);
}

void Driver::Press(const std::string& control) {
    PutFingerOn(control);
    Frame();
}

void Driver::Release(const std::string& control) {
    if (!IsHolding(control)) throw CommandError(control + " is not being pressed");
    Hold(control, false);
    Frame();
}

// Takes y downwards and flips it for the input: 0.1 becomes 0.9. The last move lands exactly on
// `to`, and even a drag of zero seconds takes one frame. Its finger is not kept in `fingers`, so
// Release cannot lift it.
void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Running();
    from.y = 1 - from.y;
    to.y = 1 - to.y;
    const int id = nextPointer++;
    const long frames = std::max(1L, std::lround(double(seconds) * options.fps));
    Input::PointerDown(id, from);
    for (long frame = 1; frame <= frames && runtime; ++frame) {
        Input::PointerMove(id, glm::mix(from, to, float(frame) / float(frames)));
        Frame();
    }
    if (!runtime) return;
    Input::PointerUp(id, to);
    Frame();
}

void Driver::HitKey(Key key) {
    Running();
    Input::KeyDown(key);
    Input::KeyUp(key);
    Frame();
}

void Driver::Type(const std::string& text) {
    Running();
    if (!TextInput::Focused()) throw CommandError("no input field is showing");
    Input::Type(text);
    Frame();
}

void Driver::SetFocus(bool hasFocus) {
    Running().SetFocus(hasFocus);
    Frame();
}

// Frame does not call this, so a picture is made only on request. The renderer is built on first
// use, and again after Kill.
Renderer& Driver::Draw() {
    Running();
    if (!target) target = std::make_unique<OffscreenTarget>(options.size);
    if (!renderer) renderer = std::make_unique<Renderer>(target->Target());
    renderer->Draw();
    renderer->Finish();
    return *renderer;
}

void Driver::Shot(const std::string& pngFile) { Draw().SaveShot(pngFile); }

/*
 * Queues what the platform reports as closures and runs them in order in `Deliver`. Hit tests and
 * focus are worked out when an event runs, so each sees what the events before it have done. A
 * press stores a grip under the pointer's or key's id, and later drags and the release go to the
 * control in that grip. Once the queue is done, `RenewGrips` drops controls that no longer run and
 * offers what is still down to those that catch it.
 */
#include "Engine/Ui/Input.h"

#include <map>
#include <set>

#include "Engine/Scene/Guard.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ScrollPanel.h"
#include "Engine/Ui/TextInput.h"

namespace {

/// How far a pointer moves on a control before the scroll panel around that takes it over.
constexpr float DragThreshold = 18;

// `start` is the canvas point of the press: drags are measured from it, and a control that catches
// held pointers is looked for under it.
struct Grip {
    Ref<Control> control;
    Vec2 start;
};

struct State {
    std::vector<std::function<void()>> queue;
    /// By pointer id; keys count down from -1.
    std::map<int, Grip> grips;
    std::set<Key> wentDown, held;
};
State& state = LaunchScoped<State>();

// `Escape`, the first key, gets -1 and `Enter` -2, so keys never meet pointer ids, which are 0 or
// more.
int IdOf(Key key) { return -1 - int(key); }
// The middle of the screen, (0.5, 0.5), becomes the origin; on a canvas of 1920 by 1080 the upper
// right corner becomes (960, 540).
Vec2 OnCanvas(Vec2 place) { return (place - 0.5f) * Canvas::Size(); }

void Release(int id, bool isTap) {
    // Taken out before the handler runs, so that a handler which releases everything cannot
    // release this control twice.
    const auto grip = state.grips.extract(id);
    if (!grip || !grip.mapped().control) return;
    Control& control = *grip.mapped().control;
    Guarded(control, [&] { control.OnRelease(isTap); });
}

void Press(int id, Ref<Control> control, Vec2 point) {
    // A second press under the same id still gives the earlier control its release, without a tap.
    Release(id, false);
    if (!control) return;
    state.grips[id] = {control, point};
    Guarded(*control, [&] { control->OnPress(point); });
}

/// The control that a pointer or key holds, unless that has gone or been hidden.
Ref<Control> HeldBy(int id) {
    const auto grip = state.grips.find(id);
    if (grip == state.grips.end() || !grip->second.control) return {};
    return grip->second.control->IsRunning() ? grip->second.control : Ref<Control>();
}

void Drag(int id, Vec2 point) {
    if (!HeldBy(id)) return;
    // A copy, because the `Press` below replaces the entry.
    const Grip grip = state.grips.at(id);
    const Ref<Control> panel = grip.control->GetAbove<ScrollPanel>();
    if (panel && panel != grip.control && !grip.control->KeepsDrags() &&
        glm::distance(grip.start, point) > DragThreshold) {
        // The panel is pressed where the drag began, so the `OnDrag` that follows moves it by the
        // whole distance, threshold included. The first control is released without a tap.
        Press(id, panel, grip.start);
    }
    // Looked up anew, since the handlers just run may have hidden or released the control.
    if (const auto control = HeldBy(id)) Guarded(*control, [&] { control->OnDrag(point); });
}

// Only the first reachable control with this key gets it. A key that was down already, not
// `isFresh`, goes only to controls that catch it.
void PressByKey(Key key, bool isFresh) {
    for (const auto& control : Scene::Root()->Collect<Control>()) {
        if (std::ranges::find(control->keys, key) == control->keys.end()) continue;
        if (!isFresh && !control->catchesHeld) continue;
        if (const auto point = control->ReachablePoint()) return Press(IdOf(key), control, *point);
    }
}

void ForFocusedField(std::function<void(TextInput&)> action) {
    state.queue.emplace_back([action] {
        if (const auto field = TextInput::Focused()) Guarded(*field, [&] { action(*field); });
    });
}

/// Lets go of the controls that have been hidden, and offers whatever is still down to those that catch it.
void RenewGrips() {
    // Walks a copy, because `Press` changes the map. With no control to hand over to, `Press` only
    // releases.
    for (const auto& [id, grip] : std::map(state.grips)) {
        if (HeldBy(id)) continue;
        const Ref<Control> below = id >= 0 && grip.control ? ControlOf(NodeUnder(grip.start)) : Ref<Control>();
        Press(id, below && below->catchesHeld ? below : Ref<Control>(), grip.start);
    }
    for (const Key key : state.held) {
        if (!HeldBy(IdOf(key))) PressByKey(key, false);
    }
}

}  // namespace

bool Input::WentDown(Key key) { return state.wentDown.contains(key); }

void Input::PointerDown(int id, Vec2 place) {
    state.queue.emplace_back([=] { Press(id, ControlOf(NodeUnder(OnCanvas(place))), OnCanvas(place)); });
}

void Input::PointerMove(int id, Vec2 place) {
    state.queue.emplace_back([=] { Drag(id, OnCanvas(place)); });
}

void Input::PointerUp(int id, Vec2 place) {
    state.queue.emplace_back([=] {
        const Ref<Control> control = HeldBy(id);
        Release(id, control && control == ControlOf(NodeUnder(OnCanvas(place))));
    });
}

void Input::Wheel(Vec2 place, float notches) {
    state.queue.emplace_back([=] {
        const Ref<Node> node = NodeUnder(OnCanvas(place));
        if (const auto panel = node ? node->GetAbove<ScrollPanel>() : Ref<ScrollPanel>()) panel->Turn(notches);
    });
}

void Input::KeyDown(Key key) {
    state.queue.emplace_back([=] {
        // Repeats of a key that is held stop here and press nothing.
        if (!state.held.insert(key).second) return;
        state.wentDown.insert(key);
        PressByKey(key, true);
    });
    // Queued apart from the check for repeats, so the focused field gets every `Backspace` that
    // the platform reports.
    if (key == Key::Enter || key == Key::Backspace) ForFocusedField([=](TextInput& field) { field.Press(key); });
}

void Input::KeyUp(Key key) {
    state.queue.emplace_back([=] {
        state.held.erase(key);
        const Ref<Control> control = HeldBy(IdOf(key));
        // A key has no place of its own, so its tap counts if the control can still be reached at
        // all.
        Release(IdOf(key), control && control->ReachablePoint());
    });
}

void Input::Type(std::string utf8) {
    ForFocusedField([=](TextInput& field) { field.Type(utf8); });
}

void Input::Compose(std::string utf8) {
    ForFocusedField([=](TextInput& field) { field.Compose(utf8); });
}

void Input::Deliver() {
    state.wentDown.clear();
    // The queue is emptied before it runs, so events added by a handler wait for the next call.
    for (const auto& event : std::exchange(state.queue, {})) event();
    RenewGrips();
}

void Input::ReleaseAll() {
    // Keys still down must be forgotten, or `RenewGrips` would press with them again.
    state.held.clear();
    for (const auto& [id, grip] : std::map(state.grips)) Release(id, false);
}

/*
 * Answers what can be seen or tapped by walking the live scene afresh on each call. Controls are
 * found by the names bound to them and tested for a reachable point, if need be by scrolling their
 * panel for a moment. Labels are judged by their own state and by each node above them.
 */
#include "Tools/Playtest/Sight.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ScrollPanel.h"

namespace {

// Queries undo the scrolling so that asking changes nothing; Reach keeps it because its point
// holds only while the panel stays scrolled.
enum class Scrolling { Undo, Keep };

std::optional<Vec2> PointOf(const Control& control, Scrolling scrolling) {
    if (const auto point = control.ReachablePoint()) return point;
    const auto panel = control.GetAbove<ScrollPanel>();
    if (!panel) return {};
    const Vec2 before = panel->content->LocalPosition();
    panel->Reveal(*control.node);
    const auto point = control.ReachablePoint();
    // The old position also returns if scrolling did not help, even under Keep.
    if (!point || scrolling == Scrolling::Undo) panel->content->SetLocalPosition(before);
    return point;
}

std::vector<Ref<Control>> ShownControls() {
    std::vector<Ref<Control>> controls;
    for (const auto& canvas : Canvas::All()) {
        std::ranges::copy(canvas->node->Collect<Control>(), std::back_inserter(controls));
    }
    return controls;
}

// For "Map::SelectStage#2" the name is the part before '#' and the count is 2: the first match in
// reach lowers it to 1, the second to 0 and is returned. Matches out of reach do not count.
Ref<Control> Find(const std::string& wanted) {
    const size_t hash = wanted.find('#');
    std::string name = wanted.substr(0, hash);
    std::erase_if(name, [](char letter) { return letter == ' ' || letter == '"'; });
    int matchesLeft = hash == std::string::npos ? 1 : std::atoi(wanted.c_str() + hash + 1);
    // The bracket keeps "Menu::Load" from matching "Menu::LoadGame(1)".
    const auto matches = [&](const std::string& bound) { return bound == name || bound.starts_with(name + "("); };
    for (const auto& control : ShownControls()) {
        if (std::ranges::none_of(control->Names(), matches) || !PointOf(*control, Scrolling::Undo)) continue;
        if (--matchesLeft == 0) return control;
    }
    return {};
}

// Only the label's centre is tested against the masks and canvases around it, so a partly clipped
// label can pass. Being covered by something else is not considered.
bool IsVisible(const Label& label) {
    if (!label.IsRunning() || label.Shown().empty() || label.colour.a <= 0) return false;
    const Transform place = label.node->ToWorld();
    const Vec2 centre = place * label.node->Box().Centre();
    for (Ref<Node> node = label.node; node; node = node->Parent()) {
        const bool clips = node->Get<Mask>() || node->Get<Canvas>();
        if (node->opacity <= 0 || (clips && !node->Box().Contains(node->ToWorld().Inverse() * centre))) return false;
    }
    // A zero determinant means that the label is scaled flat and has no area.
    return place.Determinant() != 0;
}

}  // namespace

bool IsReachable(const std::string& control) { return bool(Find(control)); }

std::optional<Vec2> Reach(const std::string& control) {
    const auto found = Find(control);
    if (!found) return {};
    // Canvas coordinates have their origin in the middle: on a width of 1920, x = 480 gives 480 /
    // 1920 + 0.5 = 0.75. Find has just reached this control, which is why the point is
    // dereferenced unchecked.
    return *PointOf(*found, Scrolling::Keep) / Canvas::Size() + 0.5f;
}

std::vector<std::string> ReachableControls() {
    std::vector<std::string> reachable;
    for (const auto& control : ShownControls()) {
        // A control with several bindings is listed once under each name.
        const auto names = control->Names();
        if (!names.empty() && PointOf(*control, Scrolling::Undo))
            std::ranges::copy(names, std::back_inserter(reachable));
    }
    return reachable;
}

std::vector<Ref<Label>> VisibleLabels() {
    auto labels = Scene::Root()->Collect<Label>();
    std::erase_if(labels, [](const Ref<Label>& label) { return !IsVisible(*label); });
    return labels;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const auto& label : VisibleLabels()) texts.push_back(label->Shown());
    return texts;
}

std::string SceneKind() {
    return Scene::ActiveName() == "StartScene" ? "start" : Scene::ActiveName() == "Menu" ? "lobby" : "race";
}

/*
 * Records what game code asks of the scenes and carries it out when the runtime calls. Loads and
 * destructions only wait in the shared `state` until `Build` and `ApplyDestruction` act on them,
 * whereas spawning builds its node at once. `Clear` has to come before `Build`, which appends to
 * the start order and does not reset it.
 */
#include "Engine/Scene/Scene.h"

#include <utility>

#include "Engine/Core/LaunchScoped.h"
#include "Engine/Scene/Clock.h"
#include "Engine/Scene/SceneTree.h"

namespace {

constexpr int BackgroundLoadFrames = 12;

struct Doomed {
    Ref<Node> node;
    double due;
};

struct State {
    std::vector<SceneRecipe> recipes;
    std::unique_ptr<Node> root;
    std::string activeName;
    // The orders of all loaded recipes, end to end; a class's first position here is its rank.
    std::vector<std::type_index> startOrder;
    std::vector<int> requested;
    int framesUntilLoad = 0;
    std::vector<Doomed> doomed;
    Ref<Node> curtain;
};
State& state = LaunchScoped<State>();

std::vector<Ref<Node>> FindAll(const std::function<bool(const Node&)>& matches) {
    std::vector<Ref<Node>> found;
    state.root->Visit(Hidden::Skip, [&](Node& node) {
        if (matches(node)) found.emplace_back(&node);
    });
    return found;
}

}  // namespace

void Scene::Load(int buildIndex) {
    // Drops earlier requests, those of `Add` included, so `Add` has to come after `Load`.
    state.requested = {buildIndex};
    state.framesUntilLoad = 0;
}

void Scene::Add(int buildIndex) { state.requested.push_back(buildIndex); }

void Scene::LoadInBackground(int buildIndex) {
    // `Load` sets the count to 0, so it has to come first.
    Load(buildIndex);
    state.framesUntilLoad = BackgroundLoadFrames;
}

// With 9 of the 12 frames left this gives 0.25; with no background load under way, 1.
float Scene::LoadProgress() { return 1 - float(state.framesUntilLoad) / BackgroundLoadFrames; }

const std::string& Scene::ActiveName() { return state.activeName; }

Ref<Node> Scene::Root() { return state.root.get(); }

void Scene::DropCurtain(Ref<Node> curtain) { state.curtain = curtain; }

Ref<Node> Scene::Curtain() { return state.curtain; }

Ref<Node> Scene::Spawn(const Template& build, Vec2 position, Ref<Node> parent) {
    // The node is placed and built under the root and handed to `parent` only then, all while it
    // still sleeps.
    return SceneTree::Grow(*Root(), [&](Ref<Node> node) {
        node->SetPosition(position);
        build(node);
        if (parent) node->SetParent(parent);
    });
}

Ref<Node> Scene::SpawnInside(const Template& build, Ref<Node> parent) { return SceneTree::Grow(*parent, build); }

void Scene::Destroy(Ref<Node> node, float delay) { state.doomed.push_back({node, Clock::Now() + delay}); }

Ref<Node> Scene::FindNamed(std::string_view name) {
    const auto found = FindAll([&](const Node& node) { return node.name == name; });
    return found.empty() ? Ref<Node>() : found.front();
}

std::vector<Ref<Node>> Scene::FindTagged(std::string_view tag) {
    return FindAll([&](const Node& node) { return node.HasTag(tag); });
}

void SceneTree::SetRecipes(std::vector<SceneRecipe> recipes) { state.recipes = std::move(recipes); }

bool SceneTree::IsLoadDue() {
    // Counts down before the test, so a background load falls due on the twelfth call.
    if (state.framesUntilLoad > 0) --state.framesUntilLoad;
    return !state.requested.empty() && state.framesUntilLoad == 0;
}

void SceneTree::Build() {
    // Needs at least one request, which `IsLoadDue` has checked. The list is emptied first, so a
    // load asked for during the build stays queued.
    const std::vector<int> indices = std::exchange(state.requested, {});
    Clock::SetTimeScale(1);
    Clock::Hold(false);
    state.activeName = state.recipes.at(indices.front()).name;
    state.root = std::make_unique<Node>("Scenes");
    state.root->isRoot = state.root->isDormant = true;
    for (const int index : indices) {
        const SceneRecipe& recipe = state.recipes.at(index);
        // Added before the recipe builds, so that its ranks are known by then. After {A, B} from
        // one recipe and {C} from the next, C ranks 2.
        state.startOrder.insert(state.startOrder.end(), recipe.startOrder.begin(), recipe.startOrder.end());
        recipe.build(state.root->AddChild(recipe.name));
    }
    state.root->isDormant = false;
    state.root->UpdateLiveness();
}

void SceneTree::ApplyDestruction(void (*farewell)()) {
    // By index and with a copy, since a farewell may doom further nodes and so move the vector's
    // contents. Those already due are removed in this same pass.
    for (size_t index = 0; index < state.doomed.size(); ++index) {
        const Doomed doomed = state.doomed[index];
        if (doomed.node && doomed.due <= Clock::Now()) Remove(*doomed.node, farewell);
    }
    std::erase_if(state.doomed, [](const Doomed& doomed) { return !doomed.node; });
}

void SceneTree::Remove(Node& node, void (*farewell)()) {
    // Game code that runs in the farewell may show the node again.
    do {
        node.SetActive(false);
        farewell();
    } while (node.IsActive());
    node.LeaveParent();
}

void SceneTree::Clear() {
    // Switched off while the tree is still whole and `Root` still leads to it. The requests are
    // left alone, as `Build` takes them next.
    if (state.root) state.root->SetActive(false);
    state.root.reset();
    state.startOrder.clear();
    state.curtain = {};
}

// A class that is not listed gets the length of the list: 3 when three are listed.
int SceneTree::StartRank(const Component& component) {
    // Within one program each class has one name object, so comparing addresses spares comparing texts.
    return int(std::ranges::find(state.startOrder, typeid(component).name(), &std::type_index::name) -
               state.startOrder.begin());
}

// No ref may be empty, as ranking goes through it. Both steps are stable: with B, A listed, the
// components X, A1, B, A2 become B, A1, A2, X.
void SceneTree::SortByStartOrder(std::vector<Ref<Component>>& components) {
    const auto rank = [](const Ref<Component>& component) { return StartRank(*component); };
    const auto unlisted = std::ranges::stable_partition(
        components, [](int place) { return place < int(state.startOrder.size()); }, rank);
    std::ranges::stable_sort(components.begin(), unlisted.begin(), {}, rank);
}

Ref<Node> SceneTree::Grow(Node& parent, const Template& prepare) {
    const Ref<Node> node = parent.AddChild("Spawned");
    // Put to sleep before `prepare` runs, so that the node wakes with all its parts in place.
    node->live = false;
    node->isDormant = true;
    prepare(node);
    node->isDormant = false;
    node->UpdateLiveness();
    return node;
}

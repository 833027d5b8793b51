#pragma once

#include <typeindex>

#include "Engine/Scene/Component.h"

/// How to make one scene. Its place in the game's list of recipes is its build index.
struct SceneRecipe {
    std::string name;
    Template build;
    /// Behaviours of these classes are created, started and updated in this order, and all others after them.
    std::vector<std::type_index> startOrder = {};
};

template <class... Classes>
std::vector<std::type_index> StartOrder() {
    return {typeid(Classes)...};
}

/// The loaded scenes.
namespace Scene {

/// Replaces every loaded scene at the start of the next frame, and sets the time scale back to 1.
void Load(int buildIndex);
/// Adds a scene to the one asked for by `Load`; both take effect together.
void Add(int buildIndex);
/// `Load`, spread over a few frames so that a loading bar can follow `LoadProgress`.
void LoadInBackground(int buildIndex);
/// 0 to 1.
float LoadProgress();
/// The name of the scene that was loaded alone.
const std::string& ActiveName();
/// The parent of all loaded scenes.
Ref<Node> Root();
/// From now until the next load, `curtain` hides the whole screen and all that is drawn before it, which never shows
/// again: drawing starts at the curtain, and the pictures of the rest may go.
void DropCurtain(Ref<Node> curtain);
Ref<Node> Curtain();

/// Builds a template at a place in the world, unrotated, and wakes it. Under a parent it keeps that place and its size.
Ref<Node> Spawn(const Template& build, Vec2 position, Ref<Node> parent = {});
/// Builds a template as the last child of `parent`, at that node's origin and scale, and wakes it.
Ref<Node> SpawnInside(const Template& build, Ref<Node> parent);
/// Takes effect at the end of the frame in which the delay runs out. An empty `Ref` is ignored.
void Destroy(Ref<Node> node, float delay = 0);

// Searches walk the tree and see live nodes only.
Ref<Node> FindNamed(std::string_view name);
std::vector<Ref<Node>> FindTagged(std::string_view tag);
template <class T>
Ref<T> Find() {
    return Root()->GetBelow<T>();
}

}  // namespace Scene

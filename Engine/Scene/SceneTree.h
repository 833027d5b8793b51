#pragma once

#include "Engine/Scene/Scene.h"

/// The runtime's side of `Scene`: it carries out what game code has asked for.
class SceneTree {
public:
    static void SetRecipes(std::vector<SceneRecipe> recipes);
    /// Asked once a frame, which also moves a background load on.
    static bool IsLoadDue();
    /// Builds and wakes the scenes that were asked for, after `Clear`.
    static void Build();
    /// `farewell` runs for each doomed node once it is hidden, and before it dies.
    static void ApplyDestruction(void (*farewell)());
    static void Clear();

    static int StartRank(const Component& component);
    static void SortByStartOrder(std::vector<Ref<Component>>& components);

    /// Adds a sleeping child to `parent`, lets `prepare` work on it, and wakes it.
    static Ref<Node> Grow(Node& parent, const Template& prepare);

private:
    static void Remove(Node& node, void (*farewell)());
};

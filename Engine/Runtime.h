#pragma once

#include "Engine/Scene/Scene.h"

class Device;
class Network;
class Speaker;

/// What one launch of the game runs on. All of it must outlive the runtime.
struct Host {
    Device& device;
    /// Where the store lives; empty keeps it in memory.
    std::string profileFolder = {};
    Speaker* speaker = nullptr;
    Network* network = nullptr;
    uint64_t seed = 1;
};

/// One launch of the game: it opens scene 0 and runs frames. There is one at a time. Destroying it saves nothing.
class Runtime {
public:
    Runtime(const Host& host, std::vector<SceneRecipe> recipes);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    /// Everything of a frame but drawing it.
    void Frame(float seconds);
    void SetFocus(bool hasFocus);
    /// Commits the store, as quitting does.
    void Commit();
};

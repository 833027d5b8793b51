#pragma once

#include "Engine/Scene/Behaviour.h"

/// The eight upgrade rows of the selected car, and the window in which a level is bought.
class Upgrade : public Manager<Upgrade> {
public:
    /// The video that brings one kind to its maximum has been asked for.
    static inline bool& isMaxUpgrade = LaunchScoped(false);

    void UpdateAll();
    void OpenUpgradeWin(int kind);
    void FullUpgradeDone();
};

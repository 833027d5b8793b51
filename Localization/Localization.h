#pragma once

#include "Engine/Scene/Behaviour.h"

/// Chooses the language when a scene opens: the player's, or else the device's.
class Localization : public Manager<Localization> {
public:
    /// English, French, German, Italian, Japanese, Polish, Portuguese, Russian, Spanish.
    static inline int& currentLanguage = LaunchScoped(0);

    void OnCreate() override;
    /// Makes the scene's labels follow `currentLanguage`.
    void ChangeLanguage();
};

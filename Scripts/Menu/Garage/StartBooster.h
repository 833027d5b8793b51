#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/Ui/Label.h"

/// The two boosters that a video earns for the next race. They end when the lobby opens again.
class StartBooster : public Manager<StartBooster> {
public:
    /// More rockets; more health and armour.
    static inline bool& isPower = LaunchScoped(false);
    static inline bool& isDef = LaunchScoped(false);

    /// Their videos have been asked for.
    bool isGetPower = false, isGetDefence = false;
    Ref<Label> powerText, defText;
    /// Each is hidden once its booster has been taken.
    Ref<Node> powerBut, defBut;

    void OnStart() override;

    void GetPower();
    void GetDefence();
    /// The rewards: each switches its booster on and clears its request.
    void ShownPower();
    void ShownDefence();
};

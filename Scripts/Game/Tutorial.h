#pragma once

#include "Engine/Scene/Behaviour.h"

/// What a race lesson shows and hides while it is open.
struct RaceLesson {
    Ref<Node> window, arrow;
    /// The highlighted copies of its controls, which lie above the cover.
    std::vector<Ref<Node>> buttons;
    /// The ordinary controls, which appear when it closes.
    std::vector<Ref<Node>> controls;
};

/// The lessons for a new player, each shown once: the controls in the race, and the race button and the first upgrade
/// in the lobby.
class Tutorial : public Manager<Tutorial> {
public:
    /// A race lesson is open, and the race stands still.
    bool isPause = false;

    // In the race.
    RaceLesson gas, rocket, nitro, rotate, boost;
    Ref<Node> lockTutorial;

    // In the lobby.
    Ref<Node> upgradeWin, tankArrow, buyArrow, goArrow, lockMenuT;
    /// Highlighted copies of the weapons upgrade and of the race button. The second has an animation.
    std::array<Ref<Node>, 2> menuButtons;

    void OnStart() override;

    void GasDone();
    void RocketLearn(bool learn);
    void NitroLearn(bool learn);
    void RotateLearn(bool learn);
    void BoostLearn(bool learn);
    void StopTutorial() { StopSequences(); }

    void TankUpgrade();
    void ShowBuyArrow();
    void TankDone();
    void CloseArrows();

private:
    Sequence GasLearn();
    /// False when it was refused.
    bool Show(const RaceLesson& lesson, bool learn);
    Sequence PointAtBuyButton();
    void Go(bool open);
};

#pragma once

#include "Engine/Scene/Behaviour.h"

/// Shows its first child once, while the player's car is near. It also flies to a magnet that has caught it.
class DistanceObj : public Behaviour {
public:
    /// Zombies show later than other things, and stay longer.
    bool isZombie = false;
    /// The player's car; empty for the first moments of a race.
    Ref<Node> carPosition;
    bool isMagnet = false;
    Ref<Node> target;

    void OnStart() override;
    void OnFrame() override;

private:
    enum class State { Ahead, Shown, Passed };

    Sequence InitCar(float val);
    void Stream();

    State stateShow = State::Ahead;
    float frontDis = 0, backDis = 0, accel = 0;
};

/// Marks the trigger on the player's car that draws extra parts in.
class Magnet : public Component {};

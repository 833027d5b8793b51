#pragma once

#include "Engine/Scene/Behaviour.h"

/// A dropped mine, which tumbles backwards until it meets a car of the other side.
class Mine : public Behaviour {
public:
    /// A rival has dropped it.
    bool rival = false;
    Template mineExplosion;

    void OnStep() override;
    void OnTriggerBegin(const Collider& other) override;

private:
    bool hasExploded = false;
};

/// A trigger behind a car, which drops a mine on an opponent who comes too close.
class MineManager : public Behaviour {
public:
    /// It is on a rival.
    bool rival = false;

    void OnTriggerBegin(const Collider& other) override;

private:
    void Rearm() { exMine = false; }

    bool exMine = false;
};

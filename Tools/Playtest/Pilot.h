#pragma once

#include "Tools/Playtest/Driver.h"

/// Both hold the gas, answer lessons and press reset. The good one also tilts to land, and uses nitro and rockets.
enum class Skill { Gas, Good };

/// Drives the player's car in every race for as long as it is the driver's pilot. It looks at the game as a player
/// does, and acts through the controls on the screen alone.
class Pilot {
public:
    /// How often it has pressed the reset button.
    int resets = 0;

    Pilot(Driver& driver, Skill skill) : driver(driver), skill(skill) {}
    Pilot(const Pilot&) = delete;
    /// Lifts its fingers.
    ~Pilot() { LetGo(); }

    /// Before each frame.
    void Drive();

private:
    void LetGo();
    void Hold(int button, bool isDown);
    bool Tap(const std::string& control);
    void AnswerLesson();
    void Tilt();
    bool WantsNitro() const;
    bool WantsRocket() const;

    Driver& driver;
    Skill skill;
    double nextReset = 0, nextRocket = 0;
};

/// Puts a pilot at the wheel, in place of the one before.
std::shared_ptr<Pilot> Hire(Driver& driver, Skill skill);
/// A race is running, with the player's car in it.
bool IsInRace();

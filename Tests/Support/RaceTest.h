#pragma once

#include "Scripts/Car/CarController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/StageControl.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/RaceRun.h"

/// A race of the real game, with short cuts to its turning points.
class RaceSessionTest : public GameTest {
protected:
    static CarController& Car() { return *CarController::instance; }
    static GameManager& Session() { return *GameManager::instance; }
    static RaceManager& Standings() { return *RaceManager::instance; }

    /// Up to the moment at which the clock starts.
    void StartRace(int level = 0, const std::function<void()>& write = {}) {
        EnterRace(game, {.level = level}, write);
        Until([] { return Session().isRace; });
    }
    void Until(const std::function<bool()>& condition, float seconds = 20) {
        if (!game.WaitUntil(condition, seconds)) throw CommandError("what was awaited did not happen");
    }
    /// Sets a car down that far past the finish line.
    static void PutAtFinish(const Component& car, float offset) {
        const Vec2 line = StageControl::instance->GetFinishPosition()[Session().curStage]->Position();
        car.node->SetPosition(line + Vec2(offset, 1.5f));
    }
    /// Crosses the line after one more check of the places, and waits for the booking.
    void Finish() {
        PutAtFinish(Car(), -8);
        game.Wait(0.6f);
        PutAtFinish(Car(), 1);
        Until([] { return Session().isEndRace; });
    }
    /// Up to the open rescue window.
    void Wreck() {
        Car().TakeDamage(1e6f);
        game.Await("CarManager::RecCarCryst", 3);
    }
    void Restart() {
        const Ref<GameManager> old = GameManager::instance;
        game.Await("LoadScene::NewStartLoad", 3);
        game.Wait(0.5f);
        game.Tap("LoadScene::NewStartLoad");
        Until([&] { return !old; }, 2);
    }
    static bool Shows(const std::string& text) { return std::ranges::count(VisibleTexts(), text) > 0; }
};

#pragma once

#include "Scripts/AdNetwork/Video.h"
#include "Scripts/Game/Resources.h"
#include "Tests/Support/GameTest.h"

/// The lobby, for tests of what it gives away.
class RewardsTest : public GameTest {
protected:
    void TapAndWait(const std::string& control, float seconds = 1) {
        game.Await(control);
        game.Tap(control);
        game.Wait(seconds);
    }
    void Watch(const std::string& control) { TapAndWait(control, Video::Length + 0.5f); }
    void Relaunch() {
        game.Kill();
        LaunchIntoLobby(game);
    }
    static bool Sees(const std::string& text) { return std::ranges::count(VisibleTexts(), text) > 0; }
};

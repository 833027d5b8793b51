#pragma once

#include <gmock/gmock.h>

#include "Engine/Core/Log.h"
#include "Scripts/Game/Stored.h"
#include "Tools/Playtest/Driver.h"
#include "Tools/Playtest/Sight.h"
#include "Tools/Playtest/Starts.h"

/// Plays the whole real game through the playtest driver. Any fault that the engine catches fails the test.
class GameTest : public testing::Test {
protected:
    /// Writes to the profile before a launch.
    void Given(const std::function<void()>& write) { game.profile.Open(write); }
    /// A player who has had every lesson and has reached `level`, in the lobby.
    void StartInLobby(int level = 0, const std::function<void()>& write = {}) {
        Given([&] {
            WriteSeasonedPlayer(level);
            if (write) write();
        });
        LaunchIntoLobby(game);
    }
    void TearDown() override { EXPECT_EQ(Log::FaultCount(), faultsBefore); }

    Driver game;

private:
    int faultsBefore = Log::FaultCount();
};

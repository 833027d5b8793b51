/*
 * Builds the store entries of an experienced player as plain data, writes them to a store that the
 * caller has opened, and starts the game as far as the lobby. The entries must be written before
 * the launch.
 */
#include "Tools/Playtest/Starts.h"

#include "Scripts/Game/Stored.h"
#include "Tools/Playtest/Sight.h"

std::map<std::string, Store::Value> SeasonedPlayer(int level) {
    constexpr int FlagCount = 37;
    std::string flags = "true";
    // Flag 0 is true regardless of the level. Level 2 gives true for flags 0 to 2 and false for 3
    // to 36.
    for (int flag = 1; flag < FlagCount; ++flag) flags += flag <= level ? ",true" : ",false";
    std::map<std::string, Store::Value> entries{{Stored::PP.Key(), "Accept"},
                                                {Stored::TankUpgrade.Key(), 2},
                                                {Stored::RateMe.Key(), 1},
                                                {Stored::DataStage.Key(), "{\"road\":[" + flags + "]}"}};
    for (const auto& lesson :
         {Stored::FirstGo, Stored::FirstGas, Stored::RocketLearn, Stored::NitroLearn, Stored::RotateLearn}) {
        entries[lesson.Key()] = std::string(Stored::Yes);
    }
    return entries;
}

void WriteSeasonedPlayer(int level) {
    for (const auto& [key, value] : SeasonedPlayer(level)) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            Store::SetString(key, *text);
        } else {
            // Entries here are strings or integers; another type would make std::get throw.
            Store::SetInt(key, std::get<int64_t>(value));
        }
    }
}

void LaunchIntoLobby(Driver& driver) {
    driver.Launch();
    if (!driver.WaitUntil([] { return SceneKind() == "lobby"; }, 10)) throw CommandError("the lobby did not open");
    // The scene's name changes before the lobby has settled, hence the extra time.
    driver.Wait(1.5f);
}

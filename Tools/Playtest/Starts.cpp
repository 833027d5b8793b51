#include "Tools/Playtest/Starts.h"

#include "Scripts/Game/Stored.h"
#include "Tools/Playtest/Sight.h"

void WriteSeasonedPlayer(int level) {
    constexpr int FlagCount = 37;
    Stored::PP.Set("Accept");
    for (const auto& lesson :
         {Stored::FirstGo, Stored::FirstGas, Stored::RocketLearn, Stored::NitroLearn, Stored::RotateLearn}) {
        lesson.Set(Stored::Yes);
    }
    Stored::TankUpgrade.Set(2);
    Stored::RateMe.Set(1);
    std::string flags = "true";
    for (int flag = 1; flag < FlagCount; ++flag) flags += flag <= level ? ",true" : ",false";
    Stored::DataStage.Set("{\"road\":[" + flags + "]}");
}

void LaunchIntoLobby(Driver& driver) {
    driver.Launch();
    if (!driver.WaitUntil([] { return SceneKind() == "lobby"; }, 10)) throw CommandError("the lobby did not open");
    driver.Wait(1.5f);
}

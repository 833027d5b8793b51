/*
 * Measures how steadily a cruising car sits in the picture at 30, 60 and 144 frames a second. The
 * figure is the change from frame to frame in the distance between car and camera, taken after the
 * car has settled.
 */
#include "Scenes/Maps/TrackFile.h"
#include "Scripts/Game/CameraMoving.h"
#include "Tests/Support/ProvingGround.h"

namespace {

using CameraTest = ProvingGround;

TEST_F(CameraTest, ACruisingCarDoesNotJudderAgainstTheCameraAtAnyFrameRate) {
    // The flat track stays in place for all three races, so bumps can't add movement of their own.
    const SubstituteTrack flat(R"({"lay": "flat", "length": 2000})");
    for (const int fps : {30, 60, 144}) {
        Driver driver({.fps = fps});
        EnterRace(driver, {.level = 0});
        // Rivals are switched off, since a collision would also shake the car.
        for (const auto& rival : RaceManager::instance->curRivals) rival->node->SetActive(false);
        Hire(driver, Skill::Gas);
        driver.Wait(15);

        const auto onScreen = [] { return Car().Position().x - CameraMoving::instance->Position().x; };
        float greatestJump = 0;
        // As many frames as the rate make one second of measuring each time.
        for (int frame = 0; frame < fps; ++frame) {
            const float before = onScreen();
            driver.Frame();
            greatestJump = std::max(greatestJump, std::abs(onScreen() - before));
        }
        // A car that stood still would pass the next check without proving anything.
        EXPECT_GT(Car().rb->Velocity().x, 15);
        // About a pixel. Without blending between steps it would be some twenty.
        EXPECT_LT(greatestJump, 0.015f) << fps << " frames a second";
    }
}

}  // namespace

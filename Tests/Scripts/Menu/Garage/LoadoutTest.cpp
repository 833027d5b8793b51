/*
 * Follows one car from the garage into a race, and checks that its paint, fitted part, part level
 * and weapon all arrive. Records are written before launch, the choices are made by taps in the
 * order a player would make them, and the result is read from the CarController of the race scene.
 */
#include "Scripts/Car/CarController.h"
#include "Scripts/Menu/Garage/CarComponent.h"
#include "Tests/Scripts/Menu/Garage/GarageTest.h"

namespace {

using LoadoutTest = GarageTest;

TEST_F(LoadoutTest, EveryChoiceInTheGarageReachesTheRace) {
    constexpr int Firebug = 13;
    StartInLobby(0, [] {
        Record::SaveDetails parts;
        Record::SaveModProgress progress;
        // Parts of all cars lie in one flat array, at car times PartCount plus part type.
        parts.mods[Firebug * PartCount + PartType::Shield] = true;
        progress.prog[Firebug * PartCount + PartType::Shield] = 3;
        Record::Write(parts);
        Record::Write(progress);
        Stored::Money.Set(1000);
        // Starts one car further on, so that the first tap, LastCar, has to bring Firebug in.
        Stored::Car.Set(Firebug + 1);
    });
    for (const char* control :
         {LastCar, "Upgrade::OpenUpgradeWin(7)", "Upgrade::CloseAplyUpgrade", "Menu::OpenPaint(true)",
          "CarColors::SelectColor(3)", "CarColors::AplyColor", "Menu::OpenDetails(true)", "ModDetails::RightSet",
          "SlotDetail::Equip", "SlotDetail::UpDetail", "Menu::OpenDetails(false)", "Menu::LoadGame"}) {
        Tap(control);
    }
    // The race loads over several frames, and its controller does not exist until then.
    ASSERT_TRUE(game.WaitUntil([] { return bool(CarController::instance); }, 10));
    game.Wait(1);

    const Ref<CarController> car = CarController::instance;
    EXPECT_EQ(car->carColor->sprite, Sprite::Painted("Cars/firebug", 3));
    EXPECT_FLOAT_EQ(car->details[PartType::Shield], 1.2f);
    EXPECT_TRUE(car->mods->Child(PartType::Shield)->IsActive());
    EXPECT_TRUE(car->GetBelow<CarComponent>()->weaponCar->IsActive());
}

}  // namespace

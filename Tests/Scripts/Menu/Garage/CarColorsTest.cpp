/*
 * Checks how paint is previewed, applied, dropped and stored, by tapping through the real lobby
 * and then reading the car's painted pieces. The fixture adds one comparison to the garage's
 * shared moves. Relaunching separates what was written to storage from what was only on screen.
 */
#include "Scripts/Menu/Garage/CarColors.h"

#include <set>

#include "Scripts/Menu/Garage/CarComponent.h"
#include "Tests/Scripts/Menu/Garage/GarageTest.h"

namespace {

class CarColorsTest : public GarageTest {
protected:
    // True only if each painted piece of the selected car shows its own sprite in this colour, so
    // one piece left behind fails it.
    static bool Wears(int colour) {
        const auto& pieces = SnapScrolling::instance->carComponent[SnapScrolling::selectedCarID]->painted;
        return std::ranges::all_of(pieces, [&](const CarComponent::Painted& piece) {
            return piece.picture->sprite == Sprite::Painted(piece.sprite, colour);
        });
    }
};

TEST_F(CarColorsTest, APreviewIsKeptOnlyWhenApplied) {
    StartInLobby(15, [] { Stored::Car.Set(6); });
    Tap("Menu::OpenPaint(true)");
    Tap("CarColors::SelectColor(2)");
    Tap("CarColors::SelectColor(7)");
    EXPECT_TRUE(Wears(2));
    Tap("Menu::OpenPaint(false)");
    // Closing without applying drops both previews, 2 and 7, and colour 0 returns.
    EXPECT_TRUE(Wears(0));

    Tap("Menu::OpenPaint(true)");
    Watch("CarColors::SelectColor(4)");
    Tap("CarColors::SelectColor(4)");
    Tap("CarColors::AplyColor");
    EXPECT_TRUE(IsReachable("Upgrade::OpenUpgradeWin") && IsReachable("Menu::LoadGame"));
    Relaunch();
    EXPECT_TRUE(Wears(4));
}

TEST_F(CarColorsTest, DropsFollowRarityAndTheStoredChoiceIsAPosition) {
    StartInLobby(0, [] { Stored::CarColor(1).Set(4); });
    const auto drops = [](int rarity, int carRoll) {
        // A multiset keeps repeats, so ElementsAre(4, 5) also proves that neither slot dropped
        // twice in thirty rolls.
        std::multiset<int> slots;
        for (int roll = 0; roll < 30; ++roll) slots.insert(CarColors::instance->GetNewColor(rarity, carRoll));
        slots.erase(CarColors::NoColor);
        return slots;
    };
    EXPECT_THAT(drops(2, 3), testing::ElementsAre(4, 5));
    EXPECT_THAT(drops(5, 0), testing::ElementsAre(7, 8));
    EXPECT_THAT(drops(8, 4), testing::ElementsAre(18, 19));
    game.Frame();
    Relaunch();
    // The stored 4 is a position, not a colour: for car 1 it now resolves to colour 8.
    EXPECT_EQ(CarColors::AppliedColor(1), 8);
}

}  // namespace

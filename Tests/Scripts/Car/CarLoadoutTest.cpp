/*
 * Checks the numbers a car starts a race with: stock values, the balance of the level, fitted
 * parts, upgrades and boosters. Saved records and booster flags have to be in place before the
 * race loads, because the car is examined as it stands after loading. Expected values are built
 * from the stock table, so a change to a car's basic figures doesn't break the tests.
 */
#include "Scenes/Templates/Cars/CarStats.h"
#include "Scripts/Car/Weapon.h"
#include "Scripts/Game/Records.h"
#include "Scripts/Menu/Garage/StartBooster.h"
#include "Tests/Support/ProvingGround.h"

using CarLoadoutTest = ProvingGround;

TEST_F(CarLoadoutTest, TheLevelAndAnEarlyCarShiftTheBalance) {
    // The slowdown is added to maxSpeed, where a higher value means a slower car. The two damage
    // factors multiply and the health is added.
    struct Case {
        int level, car;
        float slowdown, damageFactor, extraHealth, rivalDamageFactor;
    };
    for (const Case each : {Case{0, 0, 0, 1, 600, 3}, Case{1, 0, 0, 1, 350, 2}, Case{4, 0, 350, 5, 0, 1},
                            Case{5, 1, 0, 1, 0, 1}, Case{15, 4, 350, 4, 0, 1}}) {
        SCOPED_TRACE(each.level);
        Enter({.level = each.level, .car = each.car, .upgrades = Upgraded::None});
        const CarStats stock = CarStats::Load(each.car);
        EXPECT_EQ(Car().maxSpeed, stock.maxSpeed + each.slowdown);
        // Each stage adds 0.1 before the factor applies. A stock damage of 1 at stage 1 with a
        // factor of 5 would give (1 + 0.1) * 5 = 5.5.
        EXPECT_FLOAT_EQ(Car().damage, (stock.damage + 0.1f * float(Campaign::StageOf(each.level))) * each.damageFactor);
        EXPECT_EQ(Car().curHealth, stock.health + each.extraHealth);
        EXPECT_EQ(Car().rivalDamage, stock.rivalDamage * each.rivalDamageFactor);
    }
}

TEST_F(CarLoadoutTest, PartsCountWhereverTheyLieInTheSetAndBeforeTheUpgrades) {
    Enter({.level = 2, .upgrades = Upgraded::Max}, [] {
        Record::SaveDetails details;
        Record::SaveModProgress progress;
        // Position 0 is left out on purpose, so code that stops at the first unfilled place would
        // miss both parts. A place holds the type plus one, not the type itself.
        for (const auto& [position, type] : {std::pair{1, PartType::TopSpeed}, {2, PartType::Shield}}) {
            details.mods[type] = true;
            details.bilds[size_t(position)] = type + 1;
        }
        progress.lvl[PartType::TopSpeed] = 4;
        Record::Write(details);
        Record::Write(progress);
    });
    // An unfitted part counts as 1, which leaves products unchanged. Eight of the ten stay there.
    EXPECT_THAT(Car().details, testing::Pointwise(testing::FloatEq(), {1., 1., 1.5, 1., 1., 1., 1.1, 1., 1., 1.}));
    for (int type = 0; type < PartType::Count; ++type)
        EXPECT_EQ(Car().mods->Child(type)->IsActive(), Car().IsFitted(type));

    const CarStats stock = CarStats::Load(0);
    // The part's factor scales the upgrade's share and not the stock speed: 560 * 1.45 = 812 is
    // taken off.
    EXPECT_FLOAT_EQ(Car().maxSpeed, stock.maxSpeed - 560 * 1.45f);
    EXPECT_FLOAT_EQ(Car().boostCons, stock.nitroBurn - 6);
    // The upgrade raises how many rockets fit, while the number at the start stays at stock.
    EXPECT_EQ(Car().countRocket, stock.rockets);
    EXPECT_EQ(Car().maxRocket, stock.rockets + 3);
    EXPECT_FLOAT_EQ(StageControl::instance->road->Friction(), 1);
    EXPECT_EQ(Weapon::patronCount, 21);
    EXPECT_THAT(VisibleTexts(), testing::Contains("21"));
}

TEST_F(CarLoadoutTest, BoostersAddRocketsHealthAndArmour) {
    StartInLobby(2);
    // The flags are set in the lobby, before the tap that loads the race, so that the new car can
    // take them into account.
    StartBooster::isPower = StartBooster::isDef = true;
    game.Tap("Menu::LoadGame");
    ASSERT_TRUE(game.WaitUntil(IsInRace, 5));
    game.Frame();

    const CarStats stock = CarStats::Load(0);
    EXPECT_EQ(Car().countRocket, stock.rockets + 3);
    EXPECT_EQ(Car().maxRocket, stock.rockets + 6);
    Car().TakeDamage(100);
    // The booster adds 250 health, and its armour turns 100 points into 63.64. With a damage of 1
    // the car ends at stock health plus 186.36.
    EXPECT_NEAR(Car().curHealth, stock.health + 250 - 63.64f * Car().damage, 0.1f);
}

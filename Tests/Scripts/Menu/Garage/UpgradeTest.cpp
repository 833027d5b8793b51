/*
 * Checks upgrade prices and values as plain functions, and then buying them in the lobby with
 * coins, by video and in the first lesson. Levels are read and written through the stored SaveData
 * record, so a purchase is judged by what was saved. Several tests also watch the achievement
 * counters that an upgrade moves.
 */
#include "Scripts/Menu/Garage/Upgrade.h"

#include "Scripts/Menu/Garage/CarComponent.h"
#include "Tests/Scripts/Menu/Garage/GarageTest.h"

namespace {

constexpr const char *Buy = "Upgrade::CloseAplyUpgrade", *Close = "Upgrade::CloseUpgradeWin",
                     *Video = "Upgrade::ShowFullUpgrade";

class UpgradeTest : public GarageTest {
protected:
    void Open(UpgradeKind kind) { Tap("Upgrade::OpenUpgradeWin(" + std::to_string(int(kind)) + ")"); }
    static int StoredLevel(int car, UpgradeKind kind) {
        return Upgrades::Level(StoredRecord<Record::SaveData>(), car, kind);
    }
    // Reads the whole record, changes one level and writes it back, so that calls in a row add up
    // and other cars keep theirs.
    static void WriteLevel(int car, UpgradeKind kind, int level) {
        auto data = StoredRecord<Record::SaveData>();
        Upgrades::SetLevel(data, car, kind, level);
        Record::Write(data);
    }
};

TEST(Upgrades, PricesAndValues) {
    EXPECT_EQ(Upgrades::Price(3, UpgradeKind::Transmission, 1), 84);
    EXPECT_EQ(Upgrades::Price(14, UpgradeKind::Armor, 7), 1464);
    EXPECT_EQ(Upgrades::Price(0, UpgradeKind::Wheels, Upgrades::Level({}, 0, UpgradeKind::Wheels)), 118);
    // Wheels end at level 3; at the top there is no price at all, rather than a price of 0.
    EXPECT_EQ(Upgrades::Price(0, UpgradeKind::Wheels, 3), std::nullopt);

    Record::SaveData data;
    int level = 0;
    for (const float value : {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f}) {
        Upgrades::SetLevel(data, 0, UpgradeKind::Nitro, ++level);
        // An exact comparison: the value has to equal the literal, which adding 0.05f again and
        // again might miss by a last bit.
        EXPECT_EQ(data.upBoost[0], value);
    }
}

TEST_F(UpgradeTest, ThePriceShownBuysOneLevelAndOtherCarsKeepTheirs) {
    StartInLobby(9, [] {
        Stored::Car.Set(3);
        // Exactly the price of this car's second level, so the next purchase finds 0 coins and
        // leads to the shop.
        Stored::Money.Set(84);
        WriteLevel(3, UpgradeKind::Transmission, 1);
        WriteLevel(14, UpgradeKind::Armor, 5);
    });
    Open(UpgradeKind::Transmission);
    EXPECT_TRUE(Shows("TRANSMISSION 2 LVL") && Shows("$ 84"));
    Tap(Buy);
    Open(UpgradeKind::Transmission);
    Tap(Buy);
    EXPECT_TRUE(IsReachable("Shop::CloseShopMenu"));

    Relaunch();
    EXPECT_EQ(Resources::money, 0);
    EXPECT_EQ(StoredLevel(3, UpgradeKind::Transmission), 2);
    EXPECT_EQ(StoredLevel(14, UpgradeKind::Armor), 5);
}

TEST_F(UpgradeTest, ADoubleTapBuysOnceAndThePreviewShowsIt) {
    StartInLobby(0, [] { Stored::Money.Set(1000); });
    Open(UpgradeKind::Taran);
    // No wait here, so the second tap comes while the first purchase is still settling. Only 175
    // coins may go.
    game.Tap(Buy);
    Tap(Buy);
    EXPECT_EQ(Resources::money, 825);
    const auto& rams = SnapScrolling::instance->carComponent[0]->defenceCar;
    EXPECT_TRUE(rams[0]->IsActive());
    EXPECT_FALSE(rams[1]->IsActive());
}

TEST_F(UpgradeTest, TheVideoIsOfferedOnceAVisitAndNeverAtTheTop) {
    StartInLobby(0, [] { WriteLevel(0, UpgradeKind::Taran, 2); });
    // Only every other visit, on average, makes the offer.
    Open(UpgradeKind::Nitro);
    // The offer is random, so it relaunches until one appears. At even odds, 21 visits in a row
    // without one happen about once in two million runs.
    for (int visit = 0; visit < 20 && !IsReachable(Video); ++visit) {
        Relaunch();
        Open(UpgradeKind::Nitro);
    }
    Tap(Close);
    Open(UpgradeKind::Taran);
    EXPECT_FALSE(IsReachable(Video));
    EXPECT_TRUE(Shows("OK"));
    Tap(Buy);

    Open(UpgradeKind::Nitro);
    Watch(Video);
    EXPECT_EQ(StoredLevel(0, UpgradeKind::Nitro), 6);
    // A second report of the same video must not count the full upgrade again.
    Upgrade::instance->FullUpgradeDone();
    EXPECT_EQ(Stored::Achiev(0).Get(), 1);
    Open(UpgradeKind::Armor);
    // The video has been used, so no other kind offers it during this visit.
    EXPECT_FALSE(IsReachable(Video));
}

TEST_F(UpgradeTest, FromTheThirdFullCarOnlyCarsAreCounted) {
    StartInLobby(0, [] {
        for (int kind = 1; kind < UpgradeKindCount; ++kind) {
            // Leaves the first kind in the loop one level below its top, so that single purchases
            // can finish the car.
            WriteLevel(0, UpgradeKind(kind), Upgrades::TopLevel(UpgradeKind(kind)) - (kind == 1));
        }
        WriteLevel(0, UpgradeKind::Transmission, 6);
        Stored::Money.Set(1000);
        Stored::Achiev(1).Set(2);
    });
    // The first purchase fills one kind and leaves the cars at 2. The second completes the car and
    // makes 3, while Achiev 0 stays at 1.
    for (const auto& [kind, cars] : {std::pair{UpgradeKind::Engine, 2}, {UpgradeKind::Transmission, 3}}) {
        Open(kind);
        Tap(Buy);
        EXPECT_EQ(Stored::Achiev(0).Get(), 1);
        EXPECT_EQ(Stored::Achiev(1).Get(), cars);
    }
}

TEST_F(UpgradeTest, TheLessonLeadsToTheFreeWeapon) {
    StartInLobby(1, [] { Stored::TankUpgrade.Delete(); });
    EXPECT_FALSE(IsReachable("Menu::LoadGame"));
    EXPECT_FALSE(IsReachable("Upgrade::OpenUpgradeWin(0)"));
    Open(UpgradeKind::Weapons);
    // The lesson does not let the window go yet: Buy can still be tapped after Close.
    Tap(Close);
    Tap(Buy);
    EXPECT_EQ(StoredLevel(0, UpgradeKind::Weapons), 1);
    EXPECT_EQ(Stored::TankUpgrade.Get(), 2);
    EXPECT_TRUE(IsReachable("Menu::LoadGame"));
}

TEST_F(UpgradeTest, AnInterruptedLessonTrapsNobody) {
    StartInLobby(1, [] {
        Stored::TankUpgrade.Set(1);
        // The lesson is half done but its weapon is already full, so no purchase could ever finish
        // it. Closing the window has to do so instead.
        WriteLevel(0, UpgradeKind::Weapons, 7);
    });
    Open(UpgradeKind::Engine);
    EXPECT_TRUE(Shows("$ 48"));
    Tap(Close);
    Open(UpgradeKind::Weapons);
    Tap(Close);
    EXPECT_EQ(Stored::TankUpgrade.Get(), 2);
    EXPECT_EQ(StoredRecord<Record::SaveData>().upWeapon[0], 21);
    EXPECT_TRUE(IsReachable("Menu::LoadGame"));
}

}  // namespace

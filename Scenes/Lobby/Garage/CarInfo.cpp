/*
 * Adds the texts and gauges around the car in the garage: a nameplate on chains, three bars of
 * stats and a notice for locked cars. The parts go into the SnapScrolling carousel found below
 * lobby.garage, so the garage must hold one before AddCarInfo runs. Stats are rated for all cars
 * here, and the carousel keeps the results beside the cells they light.
 */
#include "Scenes/Lobby/Garage/Catalogue.h"
#include "Scenes/Lobby/Garage/Pieces.h"
#include "Scenes/Templates/Cars/CarStats.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Menu.h"

using namespace Kit;

namespace {

constexpr int StatCells = 8;

/// The weakest car lights two cells, the best all of them, and the others their share of the way between.
std::array<int, CarCount> Rate(float (*measure)(const CarStats&)) {
    // Even the weakest car shows something, so a low bar does not look like an empty one.
    constexpr int Fewest = 2;
    std::array<float, CarCount> values;
    for (int car = 0; car < CarCount; ++car) values[car] = measure(CarStats::Load(car));
    const auto [least, most] = std::ranges::minmax(values);
    std::array<int, CarCount> lit;
    for (int car = 0; car < CarCount; ++car) {
        // With values from 10 to 20, a car at 14 gets 2 + round(0.4 * 6) = 4 cells, while the ends
        // get 2 and 8. The cars must not all measure the same, as their range is the divisor.
        lit[car] = Fewest + int(std::lround((values[car] - least) / (most - least) * (StatCells - Fewest)));
    }
    return lit;
}

void AddStatBars(Ref<Node> parent, Ref<SnapScrolling> carousel) {
    const auto panel = Art(parent, "Ui/Kit/panel", At({0, -268}, {750, 170}))->node;
    const auto bar = [&](float y, std::string_view icon, std::string_view key, Colour colour) {
        Icon(panel, icon, At(Anchor::Left, {36, y}, {38, 38}));
        Line(panel, Text(key), 26, At(Anchor::Left, {86, y}, {160, 36}), Anchor::Left, Palette::Cream);
        return Cells(panel, StatCells, colour, At(Anchor::Right, {-40, y}, {454, 30}));
    };
    carousel->defence = {bar(44, "shield", "garage.defence", Palette::Blue),
                         Rate([](const CarStats& car) { return car.health / car.damage; })};
    // The bars stand 41 apart, at 44, 3 and -38.
    carousel->speed = {bar(3, "speed", "garage.speed", Palette::Green),
                       Rate([](const CarStats& car) { return car.Cruise(); })};
    carousel->power = {bar(-38, "bolt", "garage.power", Palette::Amber),
                       Rate([](const CarStats& car) { return car.rivalDamage; })};
}

void AddNameplate(Ref<Node> parent, Ref<SnapScrolling> carousel) {
    const auto plate = Art(parent, "Ui/Kit/panel", At({0, 366}, {400, 112}))->node;
    // Long enough to reach the top bar of the tallest screen.
    for (const float x : {-130.f, 130.f}) {
        for (int link = 0; link < 7; ++link) {
            // Links are 40 tall and 40 apart, so they join without a gap.
            Art(plate, "Lobby/chain", At(Anchor::Top, {x, 36 + 40 * float(link)}, {20, 40}));
        }
    }
    // Dots are 19 apart around the middle: with 9 cars they would run from -76 to 76.
    const auto dotAt = [](int car, float size) { return At({19 * float(car - CarCount / 2), -21}, Vec2(size)); };
    for (int car = 0; car < CarCount; ++car) Art(plate, "Ui/Kit/circle", dotAt(car, 9), Colour::Hex(0x565e7a));
    for (int car = 0; car < CarCount; ++car) {
        const auto name = carousel->nameplates[car] = Hide(Group(plate, "Name"));
        Heading(name, CarName(car), 42, At({0, 12}, {340, 52}));
        // Larger than the grey dot at the same spot and made after it, so it covers that one while
        // its name is shown.
        Art(name, "Ui/Kit/circle", dotAt(car, 13), Palette::Gold);
    }
}

void AddLockNotice(Ref<Node> parent, Ref<SnapScrolling> carousel) {
    const auto notice = Hide(Well(parent, At({0, -128}, {750, 108})));
    carousel->carLockText = Paragraph(notice, "", 34, Fill(130, 12, 30, 16));
    Icon(notice, "boss", At(Anchor::Left, {30, 2}, {84, 84}));
    carousel->carLevelText1 = Text("garage.lock1");
    carousel->carLevelText2 = Text("garage.lock2");
    // The carousel gets the whole notice, so that text and icon appear together.
    carousel->grange = notice;
}

}  // namespace

void AddCarInfo(const Lobby& lobby) {
    const auto carousel = lobby.garage->GetBelow<SnapScrolling>();
    const auto info = Group(lobby.garage, "CarInfo");
    lobby.managers.Get<Menu>()->partUI.push_back(info);
    AddNameplate(info, carousel);
    AddStatBars(info, carousel);
    AddLockNotice(info, carousel);
}

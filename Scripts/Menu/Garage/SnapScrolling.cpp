/*
 * Moves the row of car previews and derives the selected car from where the row stands. While it
 * is dragged or driven by an arrow, each step selects the nearest car; otherwise the row eases to
 * the selected car's place and plays one settling animation. A change of selection is noticed at
 * the start of the next step, which then refreshes the lock, stats, arrows and upgrades.
 */
#include "Scripts/Menu/Garage/SnapScrolling.h"

#include "Engine/Scene/Scene.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Garage/CarColors.h"
#include "Scripts/Menu/Garage/CarComponent.h"
#include "Scripts/Menu/Garage/ModDetails.h"
#include "Scripts/Menu/Garage/Upgrade.h"

void SnapScrolling::OnStart() {
    InitTryCar();
    selectedCarID = Stored::Car.Get();
    // The previews must exist before CarsEquip, which walks through them.
    PlaceCars();
    carColors->InitColors();
    ModDetails::instance->CarsEquip();
    GetLockCar();
    GetCarChar(selectedCarID);
    CheckCarB();
}

void SnapScrolling::PlaceCars() {
    for (int car = 0; car < CarCount; ++car) {
        const Ref<Node> preview = Scene::SpawnInside(previews[car], node);
        // These are the places of the row, not of the cars: with a width of 800 and an offset of
        // 100, car 1 lies at 900 and is centred when the row stands at -900.
        if (car > 0) carsPos[car] = carsPos[car - 1] - preview->Box().Size().x - float(carOffset);
        preview->SetLocalPosition({-carsPos[car], 0});
        carComponent.push_back(preview->Get<CarComponent>());
    }
}

void SnapScrolling::OnStep() {
    if (std::exchange(oldSelectedCarId, selectedCarID) != selectedCarID) {
        CheckCars(selectedCarID);
        GetCarChar(selectedCarID);
        GetLockCar();
        CheckCarB();
        Upgrade::instance->UpdateAll();
    }
    MoveByArrows();
    // Once a race is starting, the row only snaps, so the selection stays put.
    if (isScrolling && !isRaceStarting) {
        SelectNearest();
    } else {
        Snap();
    }
}

// The flags name the way to the next car: a swipe to the left moves the row left, towards higher
// car numbers.
void SnapScrolling::SwipeLeft() { Swipe(isRight); }

void SnapScrolling::SwipeRight() { Swipe(isLeft); }

void SnapScrolling::Scrolling(bool isDragged) { isScrolling = isDragged; }

void SnapScrolling::Swipe(bool& direction) {
    oldPosCar = Position().x;
    // A swipe during a drag or another swipe is ignored.
    if (isScrolling || isRight || isLeft) return;
    oldPos = node->LocalPosition().x;
    direction = true;
}

void SnapScrolling::MoveByArrows() {
    constexpr float Stride = 120, Distance = 1500;
    if (!isRight && !isLeft) return;
    const float way = isLeft ? 1 : -1, x = node->LocalPosition().x + way * Stride;
    node->SetLocalPosition({x, 0});
    // The swipe poses as a drag so that SelectNearest keeps following it. At 120 a step it ends on
    // the 13th, at 1560, and Snap takes over from there.
    isScrolling = way * (x - oldPos) < Distance && !isRaceStarting;
    if (!isScrolling) isRight = isLeft = false;
}

void SnapScrolling::SelectNearest() {
    const auto distance = [&](float place) { return std::abs(node->LocalPosition().x - place); };
    // Halfway between two cars, the lower number wins.
    selectedCarID = int(std::ranges::min_element(carsPos, {}, distance) - carsPos.begin());
    if (selectedCarID != oldSelectedCarId) Settings::Play(swipeSound);
    isCarAnim = false;
    // Only the first step of a movement records where it began; Snap compares against that.
    if (std::exchange(startScroll, true)) return;
    oldPosCar = Position().x;
    oldCarID = selectedCarID;
}

void SnapScrolling::Snap() {
    // Smoothstep keeps the share between 0 and 1, so a long step can't overshoot: 0.25 gives about
    // 0.16.
    const float share = glm::smoothstep(0.f, 1.f, snapSpeed * Clock::StepTime);
    node->SetLocalPosition({EaseTowards(node->LocalPosition().x, carsPos[selectedCarID], share), 0});
    // Plays once per movement; SelectNearest clears the flag again.
    if (std::exchange(isCarAnim, true)) return;

    startScroll = false;
    const Ref<CarComponent> car = carComponent[selectedCarID];
    // A row moved right to another car rolls forward. If it falls back to the car it started from,
    // it travels the opposite way, so the answer flips.
    const bool rollsForward = (Position().x > oldPosCar) != (selectedCarID == oldCarID);
    car->Get<Animation>()->Play(acMove[rollsForward]);
    (rollsForward ? car->dust : car->dustB)->Play();
}

void SnapScrolling::GetCarChar(int car) {
    for (const StatBar* bar : {&defence, &speed, &power}) {
        // A count of 3 lights cells 0 to 2.
        for (int cell = 0; cell < std::ssize(bar->cells); ++cell) bar->cells[cell]->SetEnabled(cell < bar->lit[car]);
    }
    for (int plate = 0; plate < CarCount; ++plate) nameplates[plate]->SetActive(plate == car);
}

void SnapScrolling::CheckCarB() {
    // Neither end wraps round, so the arrow that leads nowhere is hidden.
    leftBut->SetActive(selectedCarID != 0);
    rightBut->SetActive(selectedCarID != CarCount - 1);
}

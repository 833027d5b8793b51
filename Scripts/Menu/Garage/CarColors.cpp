/*
 * Keeps which paints each car owns, shows them in the garage and applies the chosen one. Ownership
 * lies in colorsCar, a flat table indexed by car * PaintCount + colour, and DisplayOrder turns a
 * car's part of it into a list with the owned colours first. The panel, aplCol and
 * Stored::CarColor hold positions in that list, not colours; setCols and curColors translate them.
 * Ownership must therefore be loaded before SetColors, and SetColors must run before PaintCars.
 */
#include "Scripts/Menu/Garage/CarColors.h"

#include <numeric>

#include "Engine/Core/Random.h"
#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Garage/CarComponent.h"
#include "Scripts/Menu/Garage/ModDetails.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Menu.h"

namespace {

/// The colour that a video earns.
constexpr int FreeColor = 4;

int SelectedSlot(int colour) { return SnapScrolling::selectedCarID * PaintCount + colour; }

std::array<int, PaintCount> DisplayOrder(int car) {
    std::array<int, PaintCount> colours;
    std::iota(colours.begin(), colours.end(), 0);
    // Stable, so both groups stay in ascending order: with 0 and 2 owned the list runs 0, 2, 1, 3
    // and so on, and position 1 means colour 2.
    std::ranges::stable_partition(colours, [&](int colour) { return CarColors::colorsCar[car * PaintCount + colour]; });
    return colours;
}

}  // namespace

int CarColors::AppliedColor(int car) { return setCols[car * PaintCount + Stored::CarColor(car).Get()]; }

void CarColors::InitColors() {
    saveLoadManager->LoadColors();
    SetColors();
    PaintCars();
}

void CarColors::SetColors() {
    for (int car = 0; car < CarCount; ++car) std::ranges::copy(DisplayOrder(car), setCols.begin() + car * PaintCount);
}

void CarColors::PaintCars() {
    for (const Ref<CarComponent>& car : SnapScrolling::instance->carComponent) car->Paint(AppliedColor(car->carID));
}

void CarColors::LoadColors() {
    constexpr Colour NotOwned = Colour::Grey(0.35f);
    curColors = DisplayOrder(SnapScrolling::selectedCarID);
    int ownedCount = 0;
    for (int position = 0; position < PaintCount; ++position) {
        ColorSlot& slot = colorSlot[position];
        slot.acceptColor = colorsCar[SelectedSlot(curColors[position])];
        slot.colBut->sprite = colorButtons[curColors[position]];
        slot.colBut->colour = slot.acceptColor ? White : NotOwned;
        ownedCount += slot.acceptColor;
    }

    HideAdIcons();
    // Owned colours come first, so their count is the position of the first locked one. With all
    // owned it equals PaintCount, but then FreeColor is owned too and the slot below is not
    // indexed.
    if (!setRewSkin) rewIndex = ownedCount;
    if (colorsCar[SelectedSlot(FreeColor)]) {
        getFreeSkin = true;
    } else if (!setRewSkin) {
        colorSlot[rewIndex].adIcon->SetActive(true);
    }
}

void CarColors::HideAdIcons() {
    for (const ColorSlot& slot : colorSlot) slot.adIcon->SetActive(false);
}

void CarColors::ShowSelected() { Mark(Stored::CarColor(SnapScrolling::selectedCarID).Get()); }

void CarColors::Mark(int position) {
    aplCol = position;
    for (int each = 0; each < PaintCount; ++each) colorSlot[each].selectBut->SetActive(each == position);
}

void CarColors::SelectColor(int position) {
    if (position == rewIndex && !getFreeSkin) ShowRewardSkin();
    if (!colorSlot[position].acceptColor) return;
    // From here on it is a preview: the car is repainted, but nothing is stored until AplyColor.
    Mark(position);
    Settings::Play(click);
    SnapScrolling::instance->carComponent[SnapScrolling::selectedCarID]->Paint(curColors[position]);
}

void CarColors::AplyColor() {
    Menu::instance->CloseAplyPaint();
    Stored::CarColor(SnapScrolling::selectedCarID).Set(aplCol);
    Store::Save();
    SetColors();
    PaintCars();
    CallAfter(&CarColors::BackPanelsShow, 0.35f);
}

void CarColors::BackPanelsShow() { SnapScrolling::instance->ShowBackPanels(true); }

void CarColors::ShowRewardSkin() {
    if (colorsCar[SelectedSlot(FreeColor)]) return;
    isFreeSkin = true;
    NetAdapter::instance->ShowRewarded();
}

void CarColors::GetFreeSkin() {
    Own(SelectedSlot(FreeColor));
    LoadColors();
    // Set after LoadColors, so that this call can still move rewIndex; later ones leave it alone
    // until GetNewColor clears the flag.
    setRewSkin = true;
}

int CarColors::GetNewColor(int rarID, int carID) {
    constexpr std::array FirstColorByRarity{4, 4, 4, 6, 6, 7, 7, 8, 8};
    // Rarity 3, for example, starts at colour 6. A rarity outside 0 to 8 makes at() throw.
    const int colour = FirstColorByRarity.at(rarID) + Random::Rules().Int(0, 1);
    const int slot = ModDetails::DropCar(carID) * PaintCount + colour;
    if (colorsCar[slot]) return NoColor;
    Own(slot);
    setRewSkin = false;
    // The result is an index into the whole table, car included, not a colour number.
    return slot;
}

void CarColors::Own(int slot) {
    colorsCar[slot] = true;
    for (int each = 0; each < SlotCount; ++each) saveLoadManager->SaveColor(each, colorsCar[each], SlotCount);
}

/*
 * Opens and closes the slots' info panels, hiding a slot's empty picture while its panel is open
 * and bringing it back only if the slot is still Empty.
 */
#include "Scripts/Menu/Rewards/LootInfo.h"

namespace {

void Click() { LootBox::instance->PlaySound(LootBox::instance->clip[LootBox::InfoClick]); }

}  // namespace

void LootInfo::Show(int i, bool isOpen) {
    LootBox::instance->emptyLoot[i]->SetActive(!isOpen && LootBox::instance->lootsCount[i] == BoxSlotState::Empty);
    infoPanel[i]->SetActive(isOpen);
}

void LootInfo::OpenInfo(int i) {
    Show(i, true);
    Click();
}

void LootInfo::CloseLocalInfo(int i) {
    Show(i, false);
    Click();
}

void LootInfo::CloseInfo() {
    for (int i = 0; i < LootBox::SlotCount; ++i) Show(i, false);
}

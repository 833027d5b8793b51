/*
 * Keeps the equipment sets of all cars in one flat table and shows the selected car's current set.
 * Each car's set number is stored apart from the table, so changing sets only moves that number
 * and redraws. An edit changes the table in place through a span, then saves it, then calls
 * LoadSets, which redraws the icons, the cards' marks and the previews from memory. The table's
 * layout depends on stepEquip, so OnStart settles that before a set is looked up.
 */
#include "Scripts/Menu/Garage/ModDetails.h"

#include "Engine/Animation/Animation.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Garage/CarComponent.h"
#include "Scripts/Menu/Garage/SlotDetail.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"

namespace {

IntEntry SetNumber() { return Stored::CarSet(SnapScrolling::selectedCarID); }

bool Holds(std::span<const int> set, int id) { return std::ranges::find(set, id) != set.end(); }

}  // namespace

// Ids 1 to 3 give 0, 4 to 6 give 1, 7 and 8 give 2, and 9 and 10 give 3. An id of 0, an empty
// position, would throw, so callers filter it out first.
int ModDetails::FrameClass(int id) { return std::array{0, 0, 0, 1, 1, 1, 2, 2, 3, 3}.at(id - 1); }

int ModDetails::IndexOf(int id) { return SnapScrolling::selectedCarID * PartCount + id - 1; }

void ModDetails::OnStart() {
    saveLoadManager->LoadDetails();
    saveLoadManager->LoadModProgress();
    // Must follow both loads, since it corrects what they have put into the tables.
    MendLoadedParts();
    stepEquip = saveLoadManager->stageLoad.road[WideSetsFlag] ? MostPositions : FewPositions;
    ShowPositionLocks();
}

/// These numbers index tables, whatever a damaged profile says.
void ModDetails::MendLoadedParts() {
    // An id that names no part becomes 0, which leaves a gap in the set; the code that draws and
    // removes icons copes with gaps.
    std::ranges::replace_if(
        slots, [](int id) { return id < 0 || id > PartCount; }, 0);
    for (int& level : levels) level = std::clamp(level, 0, SlotDetail::TopLevel);
    for (int& cards : progs) cards = std::clamp(cards, 0, IntEntry::Largest);
}

void ModDetails::ShowPositionLocks() {
    // Without the workshop's node there are no locks to show either.
    if (!details) return;
    for (const Ref<Node>& lock : slotLock) lock->SetActive(stepEquip == FewPositions);
    for (const Ref<Node>& open : slotAccess) open->SetActive(stepEquip == MostPositions);
}

std::span<int> ModDetails::Set(int car, int set) {
    // With five positions, set 1 of car 2 starts at 5 * (1 + 2 * 4) = 45 and covers entries 45 to
    // 49; with three it covers 27 to 29. The span points into the table, so writing to it edits
    // the set.
    return std::span(slots).subspan(stepEquip * (set + car * SetCount), stepEquip);
}

std::span<int> ModDetails::CurrentSet() { return Set(SnapScrolling::selectedCarID, SetNumber().Get()); }

bool ModDetails::IsFitted(int id) { return Holds(CurrentSet(), id); }

void ModDetails::WidenSets() {
    // The exchange switches the stride and detects a repeated call at once; spreading the table a
    // second time would scramble it.
    if (std::exchange(stepEquip, MostPositions) == MostPositions) return;
    // The sets are copied from a snapshot because old and new places overlap: set 1 moves from
    // entries 3 to 5 to entries 5 to 7, where set 2 used to begin at 6. Clearing the table leaves
    // the two added positions of each set empty.
    const std::array narrow = std::exchange(slots, {});
    for (int set = 0; set < CarCount * SetCount; ++set) {
        std::copy_n(narrow.begin() + set * FewPositions, FewPositions, slots.begin() + set * MostPositions);
    }
    SaveSets();
    ShowPositionLocks();
}

void ModDetails::LoadSets() {
    setNumber->text = SetNumber().Get() + 1;
    for (const SlotEquip& position : slotEquip) position.node->SetActive(false);
    // Icons are filled without gaps: a set of 0, 4, 7 shows part 4 on the first icon and part 7 on
    // the second.
    int icon = 0;
    for (const int id : CurrentSet()) {
        if (id != 0) ShowPosition(icon++, id);
    }
    CheckEquip();
    CarsEquip();
}

void ModDetails::ShowPosition(int icon, int id) {
    const SlotEquip& position = slotEquip[icon];
    position.node->SetActive(true);
    position.slot->sprite = instBut[FrameClass(id)];
    position.iconMod->sprite = position.shadowMod->sprite = modDets[id - 1];
}

void ModDetails::LeftSet() {
    // Stops at the first set instead of wrapping round to the last.
    SetNumber().Set(std::max(SetNumber().Get() - 1, 0));
    LoadSets();
}

void ModDetails::RightSet() {
    SetNumber().Set(std::min(SetNumber().Get() + 1, SetCount - 1));
    LoadSets();
}

void ModDetails::EquipSlot(int id) {
    const std::span<int> set = CurrentSet();
    const auto empty = std::ranges::find(set, 0);
    // A full set, a part that is not owned and a part already in the set all leave everything as
    // it is, without a sound.
    if (empty == set.end() || !mods[IndexOf(id)] || IsFitted(id)) return;
    Settings::PlayOnce(audioSource, fitClip);
    *empty = id;
    SaveSets();
    LoadSets();
    // Every position before the first empty one is filled, so this is its icon too.
    slotEquip[empty - set.begin()].node->Get<Animation>()->Play();
}

void ModDetails::UnEquipSlot(int id) {
    Settings::PlayOnce(audioSource, removeClip);
    const std::span<int> set = CurrentSet();
    if (IsFitted(id)) Remove(set, int(std::ranges::find(set, id) - set.begin()));
}

void ModDetails::UnEquipBild(int position) {
    Settings::PlayOnce(audioSource, removeClip);
    // A stored set may have gaps, which the icons skip.
    const std::span<int> set = CurrentSet();
    // The icon count rises only on filled places. In a set of 0, 4, 7, icon 1 is therefore place
    // 2, and part 7 is removed.
    for (int place = 0, icon = 0; place < stepEquip; ++place) {
        if (set[place] != 0 && icon++ == position) return Remove(set, place);
    }
}

void ModDetails::Remove(std::span<int> set, int position) {
    // Closes the gap: 4, 7, 9 without its first part becomes 7, 9, 0. The last place must be
    // cleared by hand, or 9 would stay there twice.
    std::shift_left(set.begin() + position, set.end(), 1);
    set.back() = 0;
    SaveSets();
    LoadSets();
}

void ModDetails::CarsEquip() {
    for (const Ref<CarComponent>& car : SnapScrolling::instance->carComponent) {
        // Each preview shows the set chosen for its own car, not the selected car's set number.
        const std::span<int> set = Set(car->carID, Stored::CarSet(car->carID).Get());
        for (int type = 0; type < PartCount; ++type) car->details[type]->SetActive(Holds(set, type + 1));
    }
}

void ModDetails::GetBuildLevels() {
    const std::span<int> set = CurrentSet();
    for (int position = 0; position < stepEquip; ++position) {
        // An empty position is stored as 0, the same number as a fitted part at level 0.
        Stored::Bild(position).Set(set[position] == 0 ? 0 : levels[IndexOf(set[position])]);
    }
    Stored::CurSet.Set(SetNumber().Get());
    Store::Save();
}

void ModDetails::SaveSets() {
    // The count follows the current stride, so WidenSets has to change stepEquip before it saves.
    // The loop writes owned flags and fitted ids side by side, although the first go by part index
    // and the second by set position.
    const int count = stepEquip * CarCount * SetCount;
    for (int entry = 0; entry < count; ++entry) saveLoadManager->SaveDetails(entry, mods[entry], slots[entry], count);
}

void ModDetails::SaveProgress() {
    constexpr int Count = CarCount * PartCount;
    for (int index = 0; index < Count; ++index) {
        saveLoadManager->SaveModProgress(index, levels[index], progs[index], Count);
    }
}

/*
 * Carries progress between the stored records and the classes that work with it. Saving and
 * loading use separate copies, so what has been saved does not show in a load record until that is
 * read again. Only the upgrades and stages are loaded at the start; the other records wait for a
 * call to their load method.
 */
#include "Scripts/Game/SaveLoadManager.h"

#include "Scripts/Menu/Garage/CarColors.h"
#include "Scripts/Menu/Garage/ModDetails.h"
#include "Scripts/Menu/Profile/Achievements.h"
#include "Scripts/Menu/Profile/Tasks.h"

namespace {

// The paints of each car that are open while no colours are stored.
constexpr int FirstPaints = 4;

void EndPass(const auto& record, int index, int iter) {
    // With `iter` 3, the calls for 0 and 1 only fill the record and the call for 2 writes it. A
    // pass that stops early stores nothing.
    if (index + 1 == iter) Record::Write(record);
}

// The target sets the length, so the source must be at least as long.
void CopyHead(const auto& from, auto& to) { std::copy_n(from.begin(), to.size(), to.begin()); }

}  // namespace

void SaveLoadManager::OnStart() {
    LoadData();
    LoadStage();
}

void SaveLoadManager::SaveUpgrade(int carID, int valSpeed, float valSusp, float valTire, float valBoost, int valTank,
                                  int valRec, int valDef, int valGun) {
    // This `at` checks the id for all eight arrays, which share one length, and throws before
    // anything has changed.
    data.upSpeed.at(carID) = valSpeed;
    data.upSusp[carID] = valSusp;
    data.upTire[carID] = valTire;
    data.upBoost[carID] = valBoost;
    data.upTank[carID] = valTank;
    data.upRecovery[carID] = valRec;
    data.upDefence[carID] = valDef;
    data.upWeapon[carID] = valGun;
    Record::Write(data);
}

void SaveLoadManager::SaveStage(int st, bool val) {
    stage.road.at(st) = val;
    Record::Write(stage);
    // Runs only when that flag is being set, and after the record is stored.
    if (val && st == ModDetails::WideSetsFlag) modDetails->WidenSets();
}

void SaveLoadManager::SaveAchiev(int id, int val, int iter) {
    achievs.achVal.at(id) = val;
    EndPass(achievs, id, iter);
}

void SaveLoadManager::SaveTasks(int id, int val, int iter) {
    tasks.taskKey.at(id) = val;
    EndPass(tasks, id, iter);
}

void SaveLoadManager::SaveColor(int id, bool val, int iter) {
    colors.colorKey.at(id) = val;
    EndPass(colors, id, iter);
}

void SaveLoadManager::SaveDetails(int i, bool ex, int id, int iter) {
    // Both arrays have 360 elements, so this check covers the next line too.
    details.mods.at(i) = ex;
    details.bilds[i] = id;
    EndPass(details, i, iter);
}

void SaveLoadManager::SaveModProgress(int i, int l, int p, int iter) {
    detProgress.lvl.at(i) = l;
    detProgress.prog[i] = p;
    EndPass(detProgress, i, iter);
}

void SaveLoadManager::LoadData() { Record::Read(dataLoad); }

void SaveLoadManager::LoadStage() {
    Record::Read(stageLoad);
    // Level 0 stays open even if the stored record says otherwise.
    stageLoad.road[0] = true;
}

void SaveLoadManager::LoadAchievs() {
    // With nothing stored, the achievements are reset to zeros. Tasks and details differ: without
    // a record they keep what they hold.
    if (!Record::Read(achievsLoad)) achievsLoad = {};
    CopyHead(achievsLoad.achVal, achCollection->achievs);
}

void SaveLoadManager::LoadTasks() {
    if (!Record::Read(tasksLoad)) return;
    CopyHead(tasksLoad.taskKey, task->rand);
}

void SaveLoadManager::LoadColors() {
    const bool isStored = Record::Read(colorsLoad);
    for (int slot = 0; slot < CarColors::SlotCount; ++slot) {
        // The remainder is the paint's number within its car, so 0 to 3 are open for each car.
        // `SlotCount` must not exceed the 300 stored flags.
        CarColors::colorsCar[slot] = isStored ? colorsLoad.colorKey[slot] : slot % PaintCount < FirstPaints;
    }
}

void SaveLoadManager::LoadDetails() {
    if (!Record::Read(detailsLoad)) return;
    CopyHead(detailsLoad.mods, modDetails->mods);
    CopyHead(detailsLoad.bilds, modDetails->slots);
}

void SaveLoadManager::LoadModProgress() {
    if (!Record::Read(detProgressLoad)) return;
    CopyHead(detProgressLoad.lvl, modDetails->levels);
    CopyHead(detProgressLoad.prog, modDetails->progs);
}

#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Scripts/Game/Records.h"

class Achievements;
class ModDetails;
class Tasks;

/// The only writer and reader of the seven records. A save record starts empty in every scene, so a caller writes
/// every entry that matters in one go; the load records change only when they are loaded again.
class SaveLoadManager : public Behaviour {
public:
    Record::LoadData dataLoad;
    Record::LoadStage stageLoad;
    Record::LoadAchievs achievsLoad;
    Record::LoadTasks tasksLoad;
    Record::LoadColor colorsLoad;
    Record::LoadDetails detailsLoad;
    Record::LoadModProgress detProgressLoad;

    Ref<Achievements> achCollection;
    Ref<ModDetails> modDetails;
    Ref<Tasks> task;

    void OnStart() override;

    // These two store their record at every call.
    void SaveUpgrade(int carID, int valSpeed, float valSusp, float valTire, float valBoost, int valTank, int valRec,
                     int valDef, int valGun);
    void SaveStage(int st, bool val);

    // A save pass: call for every index below `iter`, rising. The last call stores the record.
    void SaveAchiev(int id, int val, int iter);
    void SaveTasks(int id, int val, int iter);
    void SaveColor(int id, bool val, int iter);
    void SaveDetails(int i, bool ex, int id, int iter);
    void SaveModProgress(int i, int l, int p, int iter);

    // Each also hands what it has read to the class that works with it.
    void LoadData();
    void LoadStage();
    void LoadAchievs();
    void LoadTasks();
    void LoadColors();
    void LoadDetails();
    void LoadModProgress();

private:
    Record::SaveData data;
    Record::SaveStage stage;
    Record::SaveAchievs achievs;
    Record::SaveTasks tasks;
    Record::SaveColor colors;
    Record::SaveDetails details;
    Record::SaveModProgress detProgress;
};

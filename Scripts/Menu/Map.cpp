/*
 * Opens the maps and levels the player has reached and keeps the choice of the next one. Every
 * choice passes through Select, which updates the static values, the store and the labels
 * together. SelectStage adds the second tap that starts the race.
 */
#include "Scripts/Menu/Map.h"

#include <fmt/core.h>

#include "Engine/Animation/Animation.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Menu.h"

namespace {

constexpr Colour NewestStar{1, 1, 0, 1};

void ShowOnly(const auto& nodes, int shown) {
    for (int index = 0; index < std::ssize(nodes); ++index) nodes[index]->SetActive(index == shown);
}

}  // namespace

// The order matters: the record is loaded, ShowOpenLevels may move curLevel to the newest level,
// and only then is it selected and stored. With oldLevel set to match, a single tap on that level
// starts the race.
void Map::OnStart() {
    saveLoadManager->LoadStage();
    CheckMap();
    ShowOpenLevels();
    Select(curLevel);
    oldLevel = curLevel;
}

void Map::CheckMap() {
    for (int map = 1; map <= Campaign::MapCount; ++map) {
        lockMap[map - 1]->SetActive(!saveLoadManager->stageLoad.road[Campaign::FirstLevel(map)]);
    }
}

void Map::ShowOpenLevels() {
    const auto& road = saveLoadManager->stageLoad.road;
    for (int level = 0; level < Campaign::LevelCount && road[level]; ++level) {
        // The flag after a level's own is set once that level is won, so `road` needs one entry
        // more than there are levels.
        const bool isWon = road[level + 1];
        levelNum[level]->SetEnabled(true);
        levelLock[level]->SetEnabled(false);
        starLevel[level]->colour = isWon ? White : NewestStar;
        // Once the last level is open, the player's own choice stands.
        if (!isWon && level + 1 < Campaign::LevelCount) curLevel = level;
    }
}

void Map::OpenMap(bool open) {
    Menu::instance->MoveSideButs(open);
    mapWin->SetActive(open);
    Menu::instance->downPanel->Play(open ? Clips::DownPanelHide : Clips::DownPanelShow);
}

void Map::SelectStage(int i) {
    const int level = i - 1;
    if (levelLock[level]->IsEnabled() && !Menu::instance->testBlockLevels) return;
    Settings::Play(audioSource);
    Select(level);
    curSelectLevel[curMap - 1] = level;
    // The first tap on a level only selects it; a tap on the same one again goes on to the race.
    if (std::exchange(oldLevel, level) != level) return;
    mapWin->SetActive(false);
    Menu::instance->LoadGame();
}

void Map::SelectMap(int mapNum) {
    if (lockMap[mapNum - 1]->IsActive() && !Menu::instance->testBlockLevels) return;
    Select(curSelectLevel[mapNum - 1]);
}

void Map::Select(int level) {
    curLevel = level;
    // Must be set before the labels, since they and GetStageTime write to the entry of curMap.
    curMap = Campaign::MapOf(level);
    curStage = Campaign::StageOf(level);
    Stored::CurrentLevel.Set(curLevel);
    Stored::CurrentMap.Set(curMap);
    Stored::CurrentStage.Set(curStage);
    Store::Save();

    ShowOnly(markLevel, level);
    ShowOnly(stages, curMap - 1);
    ShowOnly(bonusPanel, curMap - 1);
    mapImg->sprite = mapImgs[curMap - 1];
    curLevelStage[curMap - 1]->text = levelName[level].Now();
    garMapName->text = fmt::format("{} {}: {}", levelText.Now(), level + 1, levelName[level].Now());
    GetStageTime(level);
}

void Map::GetStageTime(int level) {
    const StringEntry record = Stored::TimeRecord(level);
    timeRace[curMap - 1]->text = bestTime.Now() + ": " + (record.Exists() ? record.Get() : "--:--:--");
    achTime[curMap - 1]->text = record.Exists() ? Stored::AchTime(level).Get() : 0;
}

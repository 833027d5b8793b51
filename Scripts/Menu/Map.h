#pragma once

#include "Engine/Core/Phrase.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Behaviour.h"
#include "Scripts/Game/Campaign.h"

class AudioSource;
class Image;
class Label;
class SaveLoadManager;

/// The map window, and the choice of the level that the next race is driven on.
class Map : public Manager<Map> {
public:
    template <class T>
    using ByMap = std::array<T, Campaign::MapCount>;
    template <class T>
    using ByLevel = std::array<T, Campaign::LevelCount>;

    /// The map and the stage count from 1, the level from 0.
    static inline int& curMap = LaunchScoped(1);
    static inline int& curStage = LaunchScoped(1);
    static inline int& curLevel = LaunchScoped(0);

    Ref<SaveLoadManager> saveLoadManager;
    Ref<Node> mapWin;
    ByMap<Ref<Node>> bonusPanel, stages, lockMap;
    ByMap<Sprite> mapImgs;
    Ref<Image> mapImg;
    ByLevel<Ref<Label>> levelNum;
    ByLevel<Ref<Image>> levelLock, starLevel;
    ByLevel<Ref<Node>> markLevel;
    Ref<Label> garMapName;
    ByMap<Ref<Label>> curLevelStage, timeRace, achTime;
    Ref<AudioSource> audioSource;
    ByLevel<Phrase> levelName;
    Phrase bestTime, levelText;
    /// The level last chosen on each map's tab.
    ByMap<int> curSelectLevel{};

    void OnStart() override;

    void OpenMap(bool open);
    /// `i` counts from 1. Choosing the selected level again starts the race.
    void SelectStage(int i);
    void SelectMap(int mapNum);

private:
    void CheckMap();
    void ShowOpenLevels();
    void Select(int level);
    void GetStageTime(int level);

    int oldLevel = 0;
};

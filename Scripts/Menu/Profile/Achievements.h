#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Scripts/Game/Campaign.h"
#include "Scripts/Menu/Profile/AchSlot.h"

class AudioSource;
class Championship;
class SaveLoadManager;

/// Awards the tiers of the achievements, keeps the player's score, and fills the lobby's list.
class Achievements : public Manager<Achievements> {
public:
    static constexpr int Count = 25, TierTotal = 61;

    Ref<SaveLoadManager> saveLoadManager;
    /// By id: the definitions, and how many tiers of each have been earned.
    std::array<AchievClass, Count> achievements;
    std::array<int, Count> achievs{};

    /// The popup has an animation and a sound.
    Ref<Node> achievEarn;
    Ref<Image> earnIcon;
    Ref<Label> earnName, earnPoints, earnTier;

    // The lobby alone has the rest.
    Ref<Championship> championship;
    Ref<Label> totalAchievs, totalAchievCount;
    /// The parent of the list's rows.
    Ref<Node> achievmentPanel;
    /// The three views: the list, the tiers of one achievement, and one tier in full. `back` leads out of the last two.
    Ref<Node> achievMain, achievParts, achievDescription, back;

    void OnStart() override;

    /// Earns the next tier if `value` reaches its target; never more than one.
    void CheckAchiev(int id, int value);
    int GetTimeAchievPoints() const;
    /// The points of the tiers and of the levels' best times.
    int Score() const;

    void ShowAchievements();
    void OpenParts(int row);
    void OpenDescription(int tier);
    void Back();

private:
    void LoadAchievPoints();
    void LoadAchievsVal();
    void ShowScore();
    void ShowAchievEarn(const std::string& achName, int points, const std::string& comp, int val);
    bool IsComplete(int id) const { return achievs[id] >= int(achievements[id].tiers.size()); }
    void Fill(AchSlot& slot, int id, int tier) const;
    void ShowView(Ref<Node> shown);

    /// The counters and the levels' time points as they stood when the scene started.
    std::array<int, Count> achievsVal{};
    std::array<int, Campaign::LevelCount> achievsTimeVal{};
    int openedId = 0;
};

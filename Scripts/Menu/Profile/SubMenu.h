#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Slider.h"

class Achievements;
class Animation;
class SaveLoadManager;
class Shop;
class TimerManager;

/// The profile window and its four tabs.
class SubMenu : public Manager<SubMenu> {
public:
    enum Tab { TasksTab, AchievementsTab, ProgressTab, FreeTab, TabCount };
    /// The rewards of the last tab. The first two also index `watchAd` and `timerAd`.
    enum Reward { FreeCoins = 0, FreeChest = 2, DefenceBooster = 3, RocketBooster = 4 };

    Ref<TimerManager> dtc;
    Ref<SaveLoadManager> slm;
    Ref<Achievements> achievements;
    Ref<Shop> shop;

    Ref<Node> subMenuWin, errorWin;
    /// By tab: its panel, its title and its button's animation.
    std::array<Ref<Node>, TabCount> subMenu;
    std::array<Ref<Label>, TabCount> subTitle;
    std::array<Ref<Animation>, TabCount> subBut;
    AudioClip click;
    /// Overall, levels, achievement tiers, task kinds.
    std::array<Ref<Slider>, 4> progressBar;
    std::array<Ref<Label>, 4> progressCount;

    // The shop and the timers keep these up to date.
    std::array<Ref<Node>, 3> watchAd;
    std::array<Ref<Label>, 3> timerAd;
    /// The chest's ("FREE" when it is) and the coins' ("+500").
    std::array<Ref<Label>, 2> timerGarage;
    /// The coins' icon.
    std::array<Ref<Image>, 1> subIcon;

    void OnStart() override;

    void OpenProfileWin(bool open);
    void CloseProfileWin();
    void CloseErrorWin();
    void OpenSubMenu(int i);
    void WatchAdFree(int i);

private:
    void CheckConnect();
    void ShowTab(int tab);
    void LoadProgress();
    void LoadFree();
    void CloseWin();
};

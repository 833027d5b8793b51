/*
 * Opens and closes the profile window, switches its tabs and fills the one shown. A button press
 * goes through OpenSubMenu, which checks the connection and the time, then to ShowTab, which swaps
 * the panels and leaves the filling to Tasks, Achievements, LoadProgress or LoadFree.
 * OpenProfileWin picks a tab itself and calls ShowTab directly. Until `dtc` has the time, a poll
 * keeps asking for it and two titles stay grey.
 */
#include "Scripts/Menu/Profile/SubMenu.h"

#include <fmt/core.h>

#include "Engine/Animation/Animation.h"
#include "Engine/Services/Device.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Garage/StartBooster.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Menu/Profile/Achievements.h"
#include "Scripts/Menu/Profile/Tasks.h"
#include "Scripts/Menu/Rewards/Shop.h"
#include "Scripts/Menu/Rewards/TimerManager.h"

namespace {

constexpr float ConnectInterval = 0.5f, CloseDelay = 1;
constexpr Colour Greyed = Colour::Grey(0.5f), Selected{1, 0.7f, 0.25f};

bool NeedsTime(int tab) { return tab == SubMenu::TasksTab || tab == SubMenu::FreeTab; }

}  // namespace

void SubMenu::OnStart() { CallEvery(&SubMenu::CheckConnect, 0, ConnectInterval); }

// Runs at each poll until the time is known, then whitens the two titles and cancels itself.
void SubMenu::CheckConnect() {
    if (!dtc->HasTime()) return;
    subTitle[TasksTab]->colour = subTitle[FreeTab]->colour = White;
    Cancel(&SubMenu::CheckConnect);
}

void SubMenu::OpenProfileWin(bool open) {
    if (!open) return CloseProfileWin();
    subMenuWin->SetActive(true);
    // If the window is reopened within the second that closing takes, the pending CloseWin would
    // otherwise hide it.
    Cancel(&SubMenu::CloseWin);
    subMenuWin->Get<Animation>()->Play(Clips::ShowWin);
    Menu::instance->MoveSideButs(true);
    ShowTab(Device::Current().IsOnline() ? TasksTab : AchievementsTab);
    Stored::NotifyTask.Set(0);
    Menu::instance->UpdateNotify();
}

void SubMenu::CloseProfileWin() {
    subMenuWin->Get<Animation>()->Play(Clips::HideWin);
    Menu::instance->MoveSideButs(false);
    // The window stays active for a second so that its closing clip can be seen.
    CallAfter(&SubMenu::CloseWin, CloseDelay);
}

void SubMenu::CloseWin() { subMenuWin->SetActive(false); }

void SubMenu::CloseErrorWin() { errorWin->SetActive(false); }

void SubMenu::OpenSubMenu(int i) {
    // On failure the tab that was open stays as it is.
    if (NeedsTime(i) && !(Device::Current().IsOnline() && dtc->HasTime())) return errorWin->SetActive(true);
    subBut.at(i)->Play();
    Settings::PlayOnce(Settings::instance->sound, click);
    ShowTab(i);
}

void SubMenu::ShowTab(int tab) {
    for (int each = 0; each < TabCount; ++each) {
        subMenu[each]->SetActive(each == tab);
        // Grey wins over the selected colour while the time is missing.
        subTitle[each]->colour = NeedsTime(each) && !dtc->HasTime() ? Greyed : each == tab ? Selected : White;
    }
    switch (tab) {
        case TasksTab: return Tasks::instance->OpenTasks(true);
        case AchievementsTab: return achievements->ShowAchievements();
        case ProgressTab: return LoadProgress();
        case FreeTab: return LoadFree();
    }
}

void SubMenu::LoadProgress() {
    // Returns the percentage, which is worked out in integers so that it is never one short.
    const auto show = [&](int bar, int count, int total) {
        count = std::clamp(count, 0, total);
        // 25 of 61 gives 40, as 2500 / 61 drops its remainder.
        const int percent = count * 100 / total;
        progressBar[bar]->SetValue(float(count) / float(total));
        progressCount[bar]->text = fmt::format("{}%", percent);
        return percent;
    };
    const auto& road = slm->stageLoad.road;
    const int openLevels = int(std::count(road.begin(), road.begin() + Campaign::LevelCount, true));
    const int levels = show(1, openLevels, Campaign::LevelCount);
    const int tiers = show(2, Stored::TotalAchievCount.Get(), Achievements::TierTotal);
    const int kinds = show(3, Stored::TotalTask.Get(), Tasks::KindCount);
    // Each part weighs a third, whatever its own total: 50, 40 and 30 percent make 120 of 300, so
    // 40.
    show(0, levels + tiers + kinds, 300);
}

void SubMenu::LoadFree() {
    shop->RefreshFreeRewards();
    shop->InitAd();
}

void SubMenu::WatchAdFree(int i) {
    // The coins and the chest need their node to be active; the boosters below are passed on
    // without such a test.
    if (i == FreeCoins && watchAd[i]->IsActive()) shop->ShowFreeCoinReward();
    if (i == FreeChest && watchAd[i]->IsActive()) shop->ShowFreeBoxReward();
    if (i == DefenceBooster) StartBooster::instance->GetDefence();
    if (i == RocketBooster) StartBooster::instance->GetPower();
}

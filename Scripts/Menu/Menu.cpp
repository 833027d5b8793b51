/*
 * Sets up the lobby, answers the back key, shows the badges and starts the race. LoadGame lets a
 * single start through and hands over to StartGameLocation, which counts the race, spends a trial,
 * waits for the animations and then loads the race. The badges are stored flags, and UpdateNotify
 * copies them to their nodes.
 */
#include "Scripts/Menu/Menu.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Services/Device.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/LoadScene.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Game/Tutorial.h"
#include "Scripts/Menu/Garage/ModDetails.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Rewards/Shop.h"
#include "Scripts/System/BuildSettings.h"

namespace {

enum { BackClick, RaceClick };
constexpr float StartDelay = 0.6f;

const IntEntry& BadgeEntry(int badge) {
    // In the order of Menu::Badge, whose values index this array.
    static const std::array entries{Stored::NotifyChest, Stored::NotifyTask, Stored::NotifyPaint, Stored::NotifyPart};
    return entries[badge];
}

}  // namespace

void Menu::OnStart() {
    RateMe();
    Resources::isX2 = false;
    Resources::x2 = 1;
    raceCount = Stored::RaceCount.Get();
    UpdateNotify();
}

void Menu::OnFrame() {
    if (!Input::WentDown(Key::Escape) || Clock::IsHeld()) return;
    // An open shop takes the back key first; otherwise the exit question appears.
    if (isShopOpen) {
        Shop::instance->CloseShopMenu();
    } else {
        exitBackWin->SetActive(true);
        Settings::PlayOnce(audioSource, click[BackClick]);
    }
}

void Menu::UpdateNotify() {
    for (int badge = 0; badge < BadgeCount; ++badge) {
        if (notify[badge]) notify[badge]->SetActive(BadgeEntry(badge).Get() == 1);
    }
}

void Menu::ClearBadge(Badge badge) {
    BadgeEntry(badge).Set(0);
    UpdateNotify();
}

void Menu::DisableUI() {
    // The parts are switched off, while the arrows stay active and only turn clear.
    for (const auto& part : partUI) part->SetActive(!isUI->isOn);
    for (const auto& arrow : arrowUI) arrow->colour = isUI->isOn ? Clear : White;
}

void Menu::OpenFB() { Device::Current().OpenUrl(buildSettings.socialUrls[0]); }
void Menu::OpenVK() { Device::Current().OpenUrl(buildSettings.socialUrls[1]); }
void Menu::Exit() { Device::Current().Quit(); }

void Menu::LoadGame() {
    // isStartRace is never reset here, so further presses can't count a second race or spend
    // another trial.
    if (!std::exchange(isStartRace, true)) Run(StartGameLocation());
}

Sequence Menu::StartGameLocation() {
    // Has to be read before the next line creates the entry.
    const bool isFirstEver = !Stored::FirstGo.Exists();
    Stored::FirstGo.Set(Stored::Yes);
    Stored::RaceCount.Set(++raceCount);
    goStart->Play();
    startLock->Get<Animation>()->Play(Clips::Lock);
    if (isFirstEver) Tutorial::instance->menuButtons[1]->Get<Animation>()->Play();
    Settings::PlayOnce(audioSource, click[RaceClick]);
    SnapScrolling::instance->UseTrial();
    modDetails->GetBuildLevels();

    co_await Seconds(StartDelay);
    isStartGame = true;
    // Writes the race count and the spent trial together, before the race loads.
    Store::Save();
    LoadScene::instance->Run(LoadScene::instance->LoadRace());
}

void Menu::TestRaceDone() {
    const auto& road = saveLoadManager->stageLoad.road;
    // With flags 0 to 4 set, firstShut is 5 and stages 5 down to 1 are saved as open, so each call
    // opens one more. When all are open the search ends past LevelCount and nothing is saved.
    const int firstShut = int(std::ranges::find(road, false) - road.begin());
    if (firstShut > Campaign::LevelCount) return;
    for (int level = firstShut; level > 0; --level) saveLoadManager->SaveStage(level, true);
}

void Menu::ClearProgress() { Store::DeleteAll(); }

/*
 * Opens and closes the lobby's windows. Most go through MoveWindow, which locks the side buttons,
 * plays the clip and, on closing, switches the node off a moment later through currentWin. The
 * paint window has its own path, because the bottom panel, the back panels and the paint control
 * each move at their own delay.
 */
#include "Engine/Animation/Animation.h"
#include "Engine/Services/Device.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Championship/Championship.h"
#include "Scripts/Menu/Garage/CarColors.h"
#include "Scripts/Menu/Garage/ModDetails.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Menu/Rewards/Shop.h"

namespace {

constexpr float CloseDelay = 1;
constexpr float PaintControlDelay = 0.45f, DownPanelDelay = 0.3f, BackPanelsDelay = 0.35f;

}  // namespace

void Menu::MoveSideButs(bool open) { lockGarWin->Play(open ? Clips::Lock : Clips::UnLock); }

void Menu::MoveWindow(Ref<Node> window, bool open, std::string_view showClip) {
    MoveSideButs(open);
    // Without this, a window reopened within the second would be hidden by its earlier closing.
    Cancel(&Menu::CloseWin);
    if (open) {
        window->SetActive(true);
    } else {
        // CloseWin takes no argument, so the window to switch off is remembered here until the
        // hiding clip has had its second.
        currentWin = window;
        CallAfter(&Menu::CloseWin, CloseDelay);
    }
    window->Get<Animation>()->Play(open ? showClip : Clips::HideWin);
}

void Menu::CloseWin() { currentWin->SetActive(false); }

void Menu::OpenSettings(bool open) {
    MoveWindow(settingsWin, open, Clips::ShowWin);
    lockButtons->SetActive(open);
    if (!open) Settings::instance->SaveSoundMusic();
}

void Menu::OpenDetails(bool open) {
    MoveWindow(detailsWin, open, Clips::ShowDetails);
    if (!open) return modDetails->CloseDetails();
    modDetails->LoadSets();
    modDetails->LoadDetails();
    modDetails->coinCount->text = Resources::money;
    ClearBadge(PartBadge);
}

void Menu::OpenChamp(bool open) {
    if (!Device::Current().IsOnline()) {
        championship->OpenConnectionErrorWin(true);
        // Offline, only opening is refused. Closing still goes on, so a window that was open when
        // the connection dropped can be left.
        if (open) return;
    }
    MoveWindow(champWin, open, Clips::ShowWin);
    if (!open) return;
    (Stored::Profile.Get() == Stored::Yes ? championship->playerRatingInfo : championship->createInfo)->SetActive(true);
    championship->LoadRating();
}

void Menu::CreateProfile(bool open) { profileWin->SetActive(open); }

void Menu::OpenPaint(bool open) {
    if (open) return ShowPaint();
    CloseAplyPaint();
    carColors->PaintCars();
    // The car may have changed meanwhile, so ShowBackPanels checks again and keeps the panels away
    // from a locked one.
    CallAfter(&Menu::BackPanelsShow, BackPanelsDelay);
}

void Menu::ShowPaint() {
    downPanel->Play(Clips::DownPanelHide);
    carColors->LoadColors();
    carColors->ShowSelected();
    Run(GetPaintControl());
    // Called with false, which always plays the hiding clips, whatever the state of the car.
    SnapScrolling::instance->ShowBackPanels(false);
    ClearBadge(PaintBadge);
    paintWin->Get<Animation>()->Play(Clips::ShowPaintWin);
    colorLock->SetActive(true);
}

void Menu::CloseAplyPaint() {
    Run(DPS());
    paintControl->SetActive(false);
    paintWin->Get<Animation>()->Play(Clips::HidePaintWin);
    colorLock->SetActive(false);
}

Sequence Menu::GetPaintControl() {
    co_await Seconds(PaintControlDelay);
    // By now the window may have been closed again. colorLock is active only while it is open, so
    // the control doesn't appear over the closed window.
    paintControl->SetActive(colorLock->IsActive());
}

Sequence Menu::DPS() {
    // Lets the paint window start leaving before the bottom panel comes back.
    co_await Seconds(DownPanelDelay);
    downPanel->Play(Clips::DownPanelShow);
}

void Menu::BackPanelsShow() { SnapScrolling::instance->ShowBackPanels(true); }

void Menu::OpenShop(bool open) {
    Shop::instance->OpenShop(Shop::AtStart);
    isShopOpen = open;
}

void Menu::OpenExitWin(bool open) { exitWin->Get<Animation>()->Play(open ? Clips::ShowExitWin : Clips::HideExitWin); }

void Menu::CloseExitBackWin(bool open) { exitBackWin->SetActive(open); }

/*
 * Moves the player between the start scene, the lobby and the race as coroutines that wait, load
 * and show a cover meanwhile. The start scene goes to the lobby directly if consent is stored, and
 * otherwise through AcceptBut. Leaving and restarting a race both pass through CoverRace, whose
 * isLeaving flag blocks further requests and keeps time running until the scene is replaced.
 */
#include "Scripts/Game/LoadScene.h"

#include "Engine/Core/Assets.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/Device.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Game/Tutorial.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/System/BuildSettings.h"

namespace {

constexpr float SplashTime = 2, TipTime = 1, CoverTime = 0.5f;
/// The bar eases towards a point ahead of the load's progress.
constexpr float BarLead = 0.2f, BarRate = 5;

// Maps follow the start, lobby and race scenes: map 1 is scene 3 and map 6 is scene 8.
int MapScene() { return SceneIndex::OfMap(Stored::CurrentMap.Get()); }

}  // namespace

void LoadScene::OnStart() {
    if (Menu::isStartGame && lobbyStartFade && lobbyRaceFade) {
        lobbyStartFade->SetActive(false);
        lobbyRaceFade->SetActive(true);
    }
    if (Scene::ActiveName() != SceneName::Start) return;
    if (Stored::PP.Exists()) {
        OpenLobby();
    } else {
        pp->SetActive(true);
    }
}

void LoadScene::OnFrame() {
    if (!isLoadingLobby) return;
    // With the load half done the bar heads for 0.7, so it keeps moving between jumps in the
    // progress.
    loadingBar->fill = EaseTowards(loadingBar->fill, Scene::LoadProgress() + BarLead, BarRate * Clock::FrameTime());
}

void LoadScene::OnLateFrame() {
    // Last in the frame, so that neither a lesson nor a pause can stop the waits of the way out.
    if (isLeaving) Clock::SetTimeScale(1);
}

void LoadScene::AcceptBut() {
    pp->SetActive(false);
    Stored::PP.Set("Accept");
    OpenLobby();
}

void LoadScene::OpenPrivatePolicy() {
    const std::string& address = buildSettings.privacyPolicyUrl;
    Device::Current().OpenUrl(address.empty() ? "file://" + Assets::Path("Privacy.html") : address);
}

void LoadScene::OpenLobby() {
    blackPanel->SetActive(false);
    Run(LoadLobby());
}

Sequence LoadScene::LoadLobby() {
    co_await Seconds(SplashTime);
    Scene::LoadInBackground(SceneIndex::Lobby);
    // Set after the load has been started, so OnFrame doesn't ask for progress before there is any
    // to show.
    isLoadingLobby = true;
}

Sequence LoadScene::LoadRace() {
    loadingBar->SetEnabled(true);
    const int tip = Stored::FirstGas.Exists() ? Random::Looks().Int(1, 3) : 0;
    advices[tip]->SetActive(true);
    splashScreenRace->SetActive(true);
    co_await Seconds(TipTime);
    // A race is made of two scenes, the map's and the common race scene, so both calls are needed.
    Scene::Load(MapScene());
    Scene::Add(SceneIndex::Race);
}

void LoadScene::GarageLoad(std::string_view /*place*/) {
    if (isLeaving) return;
    if (!Stored::FirstGas.Exists()) Tutorial::instance->StopTutorial();
    CoverRace();
    Run(LeaveRace());
}

void LoadScene::NewStartLoad(bool /*resBonus*/) {
    if (isLeaving) return;
    CoverRace();
    Run(RestartRace());
}

void LoadScene::CoverRace() {
    // From here on OpenMenu and both load requests return early, and the time scale is held at 1.
    // With time stopped by an open pause, the waits in the coroutines would not run out.
    isLeaving = true;
    Settings::instance->SaveSoundMusic();
    RaceManager::instance->ShowHealthBars(false);
    Settings::isFading = true;
    GameManager::instance->isPause = false;
    transaction->SetActive(true);
}

Sequence LoadScene::LeaveRace() {
    co_await Seconds(CoverTime);
    // The race never shows again: what the shutter hides may let go of its pictures before the key art is made.
    Scene::DropCurtain(transaction);
    loadingBar->SetEnabled(true);
    splashScreenRace->SetActive(true);
    // LoadLobby waits its own 2 seconds, so the lobby starts loading about 2.5 seconds after the
    // request.
    Run(LoadLobby());
}

Sequence LoadScene::RestartRace() {
    co_await Seconds(CoverTime);
    Scene::Load(SceneIndex::Race);
    Scene::Add(MapScene());
}

#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Behaviour.h"

class Animation;
class CarColors;
class Championship;
class Image;
class ModDetails;
class SaveLoadManager;
class Toggle;

/// Runs the lobby: its windows and badges, the back key, the rate prompt and the start of a race.
class Menu : public Manager<Menu> {
public:
    /// Indices of `notify`.
    enum Badge { ChestBadge, TaskBadge, PaintBadge, PartBadge, BadgeCount };

    static inline int& raceCount = LaunchScoped(0);
    /// A race has been started since the launch.
    static inline bool& isStartGame = LaunchScoped(false);

    bool testBlockLevels = false;
    bool isShopOpen = false;

    // Each of these windows has an animation with its clips.
    Ref<Node> champWin, paintWin, detailsWin, settingsWin, exitWin;
    Ref<Node> exitBackWin, profileWin, paintControl;
    /// Covers: of the rate prompt, the settings window, the race start and the paint window.
    Ref<Node> lockLobWin, lockButtons, startLock, colorLock;
    Ref<Node> orderWin, orderThanksWin, orderButtons;
    /// Child 0 of each is its lit image.
    std::array<Ref<Node>, 5> star;
    /// The side buttons. The image on the same node blocks the lobby while they are away.
    Ref<Animation> lockGarWin;
    Ref<Animation> downPanel, goStart;
    /// The back key's and the race start's.
    std::array<AudioClip, 2> click;
    Ref<AudioSource> audioSource;
    std::array<Ref<Node>, BadgeCount> notify;
    /// The interface toggle, what it hides, and what it makes clear.
    Ref<Toggle> isUI;
    std::vector<Ref<Node>> partUI;
    std::vector<Ref<Image>> arrowUI;

    Ref<SaveLoadManager> saveLoadManager;
    Ref<Championship> championship;
    Ref<CarColors> carColors;
    Ref<ModDetails> modDetails;

    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool hasFocus) override;

    void UpdateNotify();
    void DisableUI();
    void LoadGame();
    void OpenFB();
    void OpenVK();
    void Exit();

    // Windows.
    void MoveSideButs(bool open);
    void OpenSettings(bool open);
    void OpenDetails(bool open);
    void OpenChamp(bool open);
    void CreateProfile(bool open);
    void OpenPaint(bool open);
    void CloseAplyPaint();
    void OpenShop(bool open);
    void OpenExitWin(bool open);
    void CloseExitBackWin(bool open);
    void CloseWin();
    void BackPanelsShow();

    // The rate prompt.
    void OpenOrder(bool open);
    void GetStar(int k);
    void OpenMarket();
    void CloseThanksOrder();

    // For testers.
    void TestRaceDone();
    void ClearProgress();

private:
    void MoveWindow(Ref<Node> window, bool open, std::string_view showClip);
    void ClearBadge(Badge badge);
    void ShowPaint();
    Sequence DPS();
    Sequence GetPaintControl();
    void RateMe();
    void Thank();
    Sequence StartGameLocation();

    Ref<Node> currentWin;
    bool isStartRace = false;
    int curOrderStar = 0;
    bool orderStarChange = false, isSubmited = false;
};

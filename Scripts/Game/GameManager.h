#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

class CameraMoving;
class CarController;
class Particles;
class SaveLoadManager;
class Slider;

/// The entries of `GameManager::gameSounds`.
namespace GameSound {
enum { Countdown, PartPickup, CrateBreak, BoxPickup, CountUp, RocketBeep, Revive, Count };
}

/// The entries of `GameManager::partsUI`.
namespace HudClip {
enum { Leave, Damage, Count };
}

/// One line of the result window, whose coins count up.
struct ResultRow {
    /// The total has neither; the rivals have no gain.
    Ref<Label> quantityText, plusText;
    /// Its node's animation plays when it has been counted.
    Ref<Label> coinText;
    int coins = 0;
    float counted = 0;
};

/// Runs one race: the stage, the clock, the pause and rescue windows, the result and its booking. It is also the hub
/// through which cars and pickups reach the HUD.
class GameManager : public Manager<GameManager> {
public:
    /// The result is counting up, or has been counted.
    static inline bool& isShowResult = LaunchScoped(false);
    /// The kill streak, and the seconds left to go on with it.
    static inline int& countSucKill = LaunchScoped(0);
    static inline float& timeKill = LaunchScoped(0.f);

    /// All three count from 0.
    int curStage = 0, curMap = 0, curLevel = 0;
    /// The clock runs.
    bool isRace = false;
    /// The result is pending or shown.
    bool isResult = false;
    /// The result has been booked.
    bool isEndRace = false;
    bool isPause = false;
    /// The race music fades for the ending.
    bool isFad = false;
    float racingTime = 0;

    Ref<SaveLoadManager> saveLoadManager;
    Ref<CameraMoving> cameraMoving;
    Ref<CarController> curCar;
    Ref<Node> carPos;
    /// By map.
    std::vector<Ref<Node>> sky;
    Template meteor;

    // The HUD.
    Ref<Node> stopWatch;
    Ref<Label> racingTimeText, rocketCount;
    Ref<Slider> sliderDistance;
    Ref<Image> armorInd, armorIndD, nitroInd, nitroDisGM;
    Ref<Animation> nitroEffectGM, armorEffectGM, overtakeGM;
    std::array<Ref<Animation>, HudClip::Count> partsUI;
    /// The notice for coins found and for a wreck. Its node has the animation that shows it.
    Ref<Label> caseMoney;
    /// For the first place, and for any other.
    std::array<Ref<Node>, 2> finishTitle;

    // The pause and rescue windows.
    Ref<Node> pauseWin, recWin, gemCount, lockWin;
    Ref<Label> recTimerText, rewGem;
    Ref<Image> recTimerBar;

    // The result and the ending.
    Ref<Node> resultWin, bonusWin, toBeCont, x2Bonus;
    /// What stands behind the result's title.
    Ref<Node> victoryLook, defeatLook;
    Ref<Label> resultTitle, levelResult, bonusText;
    ResultRow zombieRow, destroyRow, rivalRow, distanceRow, totalRow;
    Ref<Animation> againAnima, nextAnima;
    std::array<Ref<Particles>, 4> firework;

    std::array<Ref<AudioSource>, GameSound::Count> gameSounds;
    Ref<AudioSource> music, victoryMusic, defeatMusic, endMusic, scream;

    void OnStart() override;
    void OnFrame() override;
    /// The one place that sets a race's time scale: 0 while the pause or a lesson is open, else 1.
    void OnLateFrame() override;
    void OnFocus(bool hasFocus) override;

    /// Where the running stage ends.
    float FinishX() const { return finishX; }
    /// Whether this level has been won before.
    bool CheckStage() const;

    void OpenMenu(bool open);
    void ShowRecWin(bool open);
    /// Revives the car where it stands.
    void ResRace();
    /// Closes the rescue window and stops its countdown.
    void CancelRescue();
    void GetMeteor();

    void ShowResult(float startPos, float endPos, std::string title);
    void GetBonus();
    void CloseBonus();
    void GetScream();
    void ShowToBeContinue();

private:
    static constexpr float RescueTime = 5;
    static constexpr int MetresPerUnit = 2;

    void InitializeStage();
    void CarInit();
    void SaveDistance();
    void ClosePauseWin();
    void RunClock();
    void RunRescueTimer();
    void WatchFinishLine();
    void GoBack();
    Sequence StartMeteor(int time);

    void BookRows(float startPos, float endPos);
    void BookDistanceRecord(float distance, bool isBehind);
    void BookFinish();
    void UnLockStage();
    void StartEnding();
    void OpenResultWin(bool isVictory);
    void Celebrate();
    void ShowResultDone();
    void ScoringPoins();
    void AnnounceTotal();
    Sequence GetFireworks();
    Sequence ShowCredits();

    float finishX = 0;
    int taskDist = 0;
    /// The rescue window counts down.
    bool playerDestroy = false;
    float recTimer = RescueTime;
    /// The rescue window ran out.
    bool isCrash = false;
    /// The ending plays instead of the result window.
    bool isFinish = false;
    bool scorPoints = false;
    /// What a video would still add.
    int bonusMon = 0;
};

#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Game/Campaign.h"

class CarColors;
class CarComponent;
class SaveLoadManager;

/// The garage's carousel: which car is selected, whether it is unlocked, and the one-race trial of a locked car.
/// It sits on the node that holds the previews and moves.
class SnapScrolling : public Manager<SnapScrolling> {
public:
    static inline int& selectedCarID = LaunchScoped(0);
    /// The trial's video has been asked for.
    static inline bool& isTryCar = LaunchScoped(false);
    /// A trial has just been granted; the timers store its time and clear this.
    static inline bool& isFreeCar = LaunchScoped(false);

    /// The states of `Stored::TryCar`.
    enum Trial { NoTrial, TrialGranted, TrialOver };

    /// One stat bar: its cells, and how many of them each car lights.
    struct StatBar {
        std::vector<Ref<Image>> cells;
        std::array<int, CarCount> lit{};
    };

    std::array<Template, CarCount> previews;
    int carOffset = 0;
    float snapSpeed = 0;
    Ref<AudioSource> swipeSound;
    /// The clips of a car that settles, by the way that it came.
    std::array<std::string_view, 2> acMove;
    StatBar defence, speed, power;
    /// What the name plate shows for each car.
    std::array<Ref<Node>, CarCount> nameplates;
    Ref<Node> leftBut, rightBut, acceptPanel, grange;
    Phrase carLevelText1, carLevelText2;
    Ref<Label> carLockText;
    std::array<Ref<Animation>, 2> backPanels, carSets;
    std::vector<Ref<Node>> mainButs;
    Ref<Node> tryBut, timerBut, rewIcon;
    Ref<Label> timeRemCarText;
    /// Seconds between two trials.
    int carTimer = 0;
    Ref<CarColors> carColors;
    Ref<SaveLoadManager> saveLoadManager;

    bool testLockCars = false;
    /// The previews, by car. Empty until the carousel has started.
    std::vector<Ref<CarComponent>> carComponent;

    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

    void SwipeLeft();
    void SwipeRight();
    void Scrolling(bool isDragged);
    void GetLockCar();
    /// Slides the two upgrade panels in or out.
    void ShowBackPanels(bool areShown);

    void TryCarActivate();
    void TryCarActivated();
    /// At the start of a race: counts it against the selected car's trial, if that car is on one. The selection
    /// no longer changes after this.
    void UseTrial();

private:
    void PlaceCars();
    void Swipe(bool& direction);
    void MoveByArrows();
    void SelectNearest();
    void Snap();

    bool IsEarned(int car) const;
    bool IsUnlocked(int car) const;
    void CheckCars(int car);
    void ShowHideCarSets(bool active);
    void GetCarChar(int car);
    void CheckCarB();

    void InitTryCar();
    void CheckFreeCarTime();
    void ShowCoolDown();

    std::array<float, CarCount> carsPos{};
    int oldSelectedCarId = 0, oldCarID = 0;
    float oldPos = 0, oldPosCar = 0;
    bool isRight = false, isLeft = false, isScrolling = false, startScroll = false, isCarAnim = false;
    bool carSetsInactive = false, isRaceStarting = false;
    std::array<bool, CarCount> tryCar{};
    float timeRemCar = 0;
};

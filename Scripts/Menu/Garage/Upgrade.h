#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Menu/Garage/UpgradeKind.h"

class SaveLoadManager;

/// The eight upgrade rows of the selected car, and the window in which a level is bought.
class Upgrade : public Manager<Upgrade> {
public:
    /// The video that brings one kind to its maximum has been asked for.
    static inline bool& isMaxUpgrade = LaunchScoped(false);

    /// One kind's picture and level cells.
    struct UpgradeSlot {
        Ref<Image> upgradeImg, shadowUpImg;
        std::vector<Ref<Image>> activeCell;
    };
    struct Row {
        Phrase name;
        /// In the side panel, and on the kind's page of the buy window.
        UpgradeSlot inPanel, inWindow;
        Ref<Node> page;
        Ref<Label> cost;
        /// Shown behind the price: while it can be paid, while it cannot, and at the top level.
        Ref<Node> affordable, tooDear, maxed;
        Ref<Animation> upgAnima;
    };
    /// The pictures of the kinds that can be seen on a car.
    struct CarIcons {
        std::array<Sprite, 3> wheels;
        std::array<Sprite, 2> defence;
        Sprite weapon;
    };

    std::array<Row, UpgradeKindCount> rows;
    std::array<CarIcons, CarCount> carUI;
    Ref<Animation> upgradeWin;
    /// The coin button, and the offer of a video.
    std::array<Ref<Node>, 2> buyVariant;
    Ref<Label> upgradeName, costCurText, costCurAltText;
    Ref<Node> buyText, maxBuyText;
    Phrase lvl;
    Ref<AudioSource> upgradeSound;
    Ref<SaveLoadManager> saveLoadManager;

    void OnStart() override;
    void OnFrame() override;

    void UpdateAll();
    void OpenUpgradeWin(int kind);
    void CloseAplyUpgrade();
    void CloseUpgradeWin();
    void ShowFullUpgrade();
    void FullUpgradeDone();

private:
    int Level(UpgradeKind kind) const;
    std::optional<int> Price(UpgradeKind kind) const;
    bool IsLesson() const;
    bool OffersVideo() const;

    void ShowKind(UpgradeKind kind);
    void UpdateCost();
    void ShowOffer();
    void Raise(int level);
    void ReportMaximum() const;
    void Dismiss();
    void CloseWin();

    UpgradeKind curUp = UpgradeKind::Transmission;
    bool isOpen = false, randBuyMax = false, isMaxDone = false;
    int shownMoney = 0;
};

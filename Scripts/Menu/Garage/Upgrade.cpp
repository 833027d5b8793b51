/*
 * Shows the upgrade levels and prices of the selected car and sells the next level, for coins, for
 * free during the tutorial lesson or, up to the maximum, for a video. Opening the window picks
 * curUp, on which the offer, the purchase and the video reward all act. Both ways of upgrading end
 * in Raise, which changes the record, saves it and refreshes the view. The rules for levels and
 * prices come from Upgrades, and nothing about them is kept here.
 */
#include "Scripts/Menu/Garage/Upgrade.h"

#include <fmt/format.h>

#include "Engine/Core/Random.h"
#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Game/Tutorial.h"
#include "Scripts/Menu/Championship/Championship.h"
#include "Scripts/Menu/Garage/CarComponent.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Menu/Profile/Achievements.h"
#include "Scripts/Menu/Rewards/Shop.h"

namespace {

constexpr Colour TooDear{1, 0.25f, 0.25f, 1}, TooDearInRow = Colour::Hex(0xff9484);
constexpr int LessonRunning = 1, LessonDone = 2;

bool CanBeSeen(UpgradeKind kind) {
    return kind == UpgradeKind::Wheels || kind == UpgradeKind::Taran || kind == UpgradeKind::Weapons;
}

/// The wheels and the ram show what the next level brings.
Sprite IconOf(const Upgrade::CarIcons& icons, UpgradeKind kind, int level) {
    // Levels past the last picture reuse it: wheels at levels 2 and 3 both show wheels[2], and a
    // ram at levels 1 and 2 shows defence[1].
    if (kind == UpgradeKind::Wheels) return icons.wheels[std::min(level, 2)];
    return kind == UpgradeKind::Taran ? icons.defence[std::min(level, 1)] : icons.weapon;
}

}  // namespace

void Upgrade::OnStart() {
    // Drawn once per start, so the offer doesn't change between two openings of the window.
    randBuyMax = Random::Rules().Int(0, 1) == 1;
    UpdateAll();
}

void Upgrade::OnFrame() {
    // Money can change elsewhere, so the prices are recoloured when it differs from the amount
    // last shown, not on every frame.
    if (shownMoney != Resources::money) UpdateCost();
}

int Upgrade::Level(UpgradeKind kind) const {
    return Upgrades::Level(saveLoadManager->dataLoad, SnapScrolling::selectedCarID, kind);
}

std::optional<int> Upgrade::Price(UpgradeKind kind) const {
    return Upgrades::Price(SnapScrolling::selectedCarID, kind, Level(kind));
}

bool Upgrade::IsLesson() const { return curUp == UpgradeKind::Weapons && Stored::TankUpgrade.Get() == LessonRunning; }

// All conditions must hold: a level left to buy, a lucky draw, an even race count, no video
// upgrade since this start, and the lesson finished. With raceCount 4 the offer can appear, with 5
// it can't.
bool Upgrade::OffersVideo() const {
    return Price(curUp) && randBuyMax && Menu::raceCount % 2 == 0 && !isMaxDone &&
           Stored::TankUpgrade.Get() == LessonDone;
}

// Reloads the record first, since every level and price below is worked out from it. An open
// window is brought up to date as well.
void Upgrade::UpdateAll() {
    saveLoadManager->LoadData();
    for (int kind = 0; kind < UpgradeKindCount; ++kind) ShowKind(UpgradeKind(kind));
    UpdateCost();
    if (isOpen) ShowOffer();
}

void Upgrade::ShowKind(UpgradeKind kind) {
    const int level = Level(kind);
    for (const UpgradeSlot* slot : {&rows[int(kind)].inPanel, &rows[int(kind)].inWindow}) {
        for (int cell = 0; cell < std::ssize(slot->activeCell); ++cell) {
            // At level 3, cells 0, 1 and 2 are lit.
            slot->activeCell[cell]->SetEnabled(cell < level);
        }
        if (!CanBeSeen(kind)) continue;
        slot->upgradeImg->sprite = IconOf(carUI[SnapScrolling::selectedCarID], kind, level);
        slot->shadowUpImg->sprite = slot->upgradeImg->sprite;
        slot->shadowUpImg->SetEnabled(level > 0);
    }
}

void Upgrade::UpdateCost() {
    shownMoney = Resources::money;
    for (int kind = 0; kind < UpgradeKindCount; ++kind) {
        const Row& row = rows[kind];
        const std::optional<int> price = Price(UpgradeKind(kind));
        // Having exactly the price is enough. Without a price the row is neither too dear nor
        // affordable, but maxed.
        const bool isTooDear = price && Resources::money < *price;
        row.cost->text = price ? Caption(*price) : Caption("Max");
        row.cost->colour = isTooDear ? TooDearInRow : White;
        row.affordable->SetActive(price && !isTooDear);
        row.tooDear->SetActive(isTooDear);
        row.maxed->SetActive(!price);
    }
}

void Upgrade::OpenUpgradeWin(int kind) {
    curUp = UpgradeKind(kind);
    isOpen = true;
    // There is nothing left to give away.
    if (IsLesson() && !Price(curUp)) Tutorial::instance->TankDone();

    // A window closed less than a second ago still has its CloseWin pending, which would hide the
    // one being opened.
    Cancel(&Upgrade::CloseWin);
    upgradeWin->node->SetActive(true);
    ShowOffer();
    upgradeWin->Play(Clips::ShowWin);
    if (IsLesson()) {
        Tutorial::instance->CloseArrows();
        Tutorial::instance->upgradeWin->SetActive(false);
        Tutorial::instance->ShowBuyArrow();
    }
    Menu::instance->MoveSideButs(true);
}

void Upgrade::ShowOffer() {
    const Row& shown = rows[int(curUp)];
    const std::optional<int> price = Price(curUp);
    for (const Row& row : rows) row.page->SetActive(&row == &shown);
    upgradeName->text =
        price ? fmt::format("{} {} {}", shown.name.Now(), Level(curUp) + 1, lvl.Now()) : shown.name.Now();
    buyVariant[0]->SetActive(!OffersVideo());
    buyVariant[1]->SetActive(OffersVideo());
    buyText->SetActive(price.has_value());
    maxBuyText->SetActive(!price);

    // The button reads "$ 35" for a price of 35, FREE for the same level in the lesson, and OK at
    // the top level. Only a charged price can turn red.
    const bool isCharged = price && !IsLesson();
    for (const Ref<Label>& label : {costCurText, costCurAltText}) {
        label->text = isCharged ? fmt::format("$ {}", *price) : price ? "FREE" : "OK";
        label->colour = isCharged && Resources::money < *price ? TooDear : White;
    }
}

// The window closes whatever the outcome, and a second press finds isOpen false, so one opening
// buys at most one level. Without enough coins the shop opens and nothing is raised.
void Upgrade::CloseAplyUpgrade() {
    if (!isOpen) return;
    const std::optional<int> price = Price(curUp);
    Dismiss();
    if (!price) return;

    if (IsLesson()) {
        Tutorial::instance->TankDone();
    } else if (Resources::money >= *price) {
        Resources::instance->ChangeMoney(-*price);
    } else {
        Shop::instance->OpenShop(Shop::AtCoins);
        return;
    }
    Raise(Level(curUp) + 1);
}

void Upgrade::CloseUpgradeWin() {
    // The lesson can be left only by taking the free upgrade.
    if (!IsLesson()) Dismiss();
}

void Upgrade::ShowFullUpgrade() {
    if (!isOpen) return;
    isMaxUpgrade = true;
    NetAdapter::instance->ShowRewarded();
}

void Upgrade::FullUpgradeDone() {
    // Stops further video offers until this object starts anew.
    isMaxDone = true;
    // The level may already be at the top when the reward comes; then there is nothing to raise.
    if (Price(curUp)) Raise(Upgrades::TopLevel(curUp));
    Dismiss();
}

// Saves all cars, not just the selected one, and then refreshes the row, the prices and the
// preview. The caller has already settled the payment. `level` must lie within the kind's range,
// as SetLevel doesn't check it.
void Upgrade::Raise(int level) {
    Record::LoadData& data = saveLoadManager->dataLoad;
    Upgrades::SetLevel(data, SnapScrolling::selectedCarID, curUp, level);
    for (int car = 0; car < CarCount; ++car) {
        saveLoadManager->SaveUpgrade(car, data.upSpeed[car], data.upSusp[car], data.upTire[car], data.upBoost[car],
                                     data.upTank[car], data.upRecovery[car], data.upDefence[car], data.upWeapon[car]);
    }
    ShowKind(curUp);
    UpdateCost();

    const Ref<CarComponent> preview = SnapScrolling::instance->carComponent[SnapScrolling::selectedCarID];
    preview->LoadComponents();
    if (CanBeSeen(curUp)) preview->Get<Animation>()->Play(Clips::CarUpgrade);
    rows[int(curUp)].upgAnima->Play();
    if (const auto coins = Resources::instance->playerMoneyGar->Get<Animation>()) coins->Play();
    Settings::Play(upgradeSound);

    if (level == Upgrades::TopLevel(curUp)) ReportMaximum();
}

// Runs each time a kind reaches its top level. With the stored count of full cars at 0 to 2, it
// counts one more maxed upgrade and sends the new score if the player has a name. From 3 on it
// sets the CarsMaxed progress instead and stops there.
void Upgrade::ReportMaximum() const {
    constexpr int CarsCountedQuietly = 2;
    const IntEntry carsMaxed = Stored::Achiev(int(Achiev::CarsMaxed));
    if (Upgrades::IsFullyUpgraded(saveLoadManager->dataLoad, SnapScrolling::selectedCarID)) carsMaxed.Add(1);
    if (carsMaxed.Get() > CarsCountedQuietly) return Progress::Set(Achiev::CarsMaxed, carsMaxed.Get());

    Progress::Count(Achiev::UpgradesMaxed);
    if (!Stored::PlayerName.Exists()) return;
    Stored::TotalAchievs.Set(Achievements::instance->Score());
    Championship::instance->SaveRating(Stored::TotalAchievs.Get());
}

void Upgrade::Dismiss() {
    // The video reward can arrive after the window has closed, so a repeated call does nothing.
    if (!std::exchange(isOpen, false)) return;
    upgradeWin->Play(Clips::HideWin);
    Menu::instance->MoveSideButs(false);
    // The node stays active for a second, so that the hiding clip can be seen.
    CallAfter(&Upgrade::CloseWin, 1);
}

void Upgrade::CloseWin() { upgradeWin->node->SetActive(false); }

#include "Engine/Core/Random.h"
#include "Scripts/Menu/Garage/ModDetails.h"
#include "Scripts/Menu/Garage/SlotDetail.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Menu.h"

namespace {

/// What a chest promises: its last roll, the one after `rolls` others, tops its cards up to `cards`.
struct Quota {
    int cards, rolls;
};

/// By chest kind. An ordinary chest promises nothing.
constexpr std::array<Quota, 4> Quotas{{{0, 0}, {8, 2}, {15, 2}, {23, 3}}};

/// By rarity: the first of the three part types that it can give.
constexpr std::array RarityClass{0, 0, 0, 3, 3, 5, 5, 7, 7};

/// By level: the most cards that a part may hold and still get more.
constexpr std::array<int, SlotDetail::TopLevel> MostCardsWanting{279, 276, 266, 249, 225, 194, 156, 111, 59};

constexpr int FewestCards = 3, MostCards = 23;

}  // namespace

int ModDetails::DropCar(int carRoll) {
    constexpr int NextCarRoll = 4;
    return std::min(SnapScrolling::selectedCarID + (carRoll == NextCarRoll), CarCount - 1);
}

void ModDetails::BeginChest(ChestKind kind, bool exColor) { chest = {.rarChest = kind, .exColor = exColor}; }

PartDrop ModDetails::GetNewDetails(int rarID, int carID, int quant, int freeMod) {
    DestroyCards();
    const int rarityClass = RarityClass.at(rarID);
    const int type = freeMod == AnyType ? rarityClass + Random::Rules().Int(0, 2) : freeMod;
    if (std::ranges::find(chest.curMod, type) != chest.curMod.end()) return {};
    chest.curMod.push_back(type);

    const int index = DropCar(carID) * PartCount + type;
    return mods[index] ? GiveCards(index, quant - 2 * rarityClass + 3) : GiveNewPart(index);
}

bool ModDetails::IsLastRoll() const {
    return chest.rarChest != ChestKind::Ordinary &&
           std::ssize(chest.curMod) + chest.exColor > Quotas[int(chest.rarChest)].rolls;
}

PartDrop ModDetails::GiveNewPart(int index) {
    const bool isShortOfCards = chest.isNewDetail && chest.totalQuantity < Quotas[int(chest.rarChest)].cards;
    if (chest.canAbort && IsLastRoll() && isShortOfCards) {
        for (const PartDrop& grant : std::exchange(chest.tempDetails, {})) progs[grant.index] -= grant.cards;
        return {.kind = PartDrop::Kind::Aborted};
    }
    mods[index] = true;
    SaveSets();
    SaveProgress();
    return {.kind = PartDrop::Kind::NewPart, .index = index};
}

PartDrop ModDetails::GiveCards(int index, int bonus) {
    chest.isNewDetail = true;
    if (!NeedsCards(index)) return {};

    int fewest = FewestCards;
    if (IsLastRoll()) {
        chest.isLastSlot = true;
        fewest = std::max(fewest, Quotas[int(chest.rarChest)].cards - chest.totalQuantity);
    }
    const int cards = std::clamp(Random::Rules().Int(1, 9) + bonus, fewest, MostCards);
    if (!chest.isLastSlot) chest.totalQuantity += cards;
    progs[index] += cards;
    SaveProgress();
    return chest.tempDetails.emplace_back(PartDrop{.kind = PartDrop::Kind::Cards, .index = index, .cards = cards});
}

bool ModDetails::NeedsCards(int index) const {
    return levels[index] < SlotDetail::TopLevel && progs[index] <= MostCardsWanting[levels[index]];
}

void ModDetails::GetFreeDetails(int type) {
    if (slotsDet.empty()) {
        // A late reward finds the workshop closed, and perhaps another window open.
        GetBuildLevels();
    } else {
        // The workshop is gone by the time that the video is, so it is never seen without its cards.
        Menu::instance->OpenDetails(false);
        Menu::instance->detailsWin->SetActive(false);
    }
    BeginChest(ChestKind::Ordinary, false);
    GetNewDetails(0, 0, 1, type);
}

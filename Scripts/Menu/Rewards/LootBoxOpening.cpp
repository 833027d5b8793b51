/*
 * Opens a chest: settles what it holds and saves, and only then plays the reveal. OpenLootBoxA
 * closes an earlier chest, draws a possible colour, then parts and coins, deals them to the card
 * slots and starts the timed sequence. The coins stay owed in Stored::LootCoin until LootDone pays
 * them. After a video, GetAdditDetailB makes one more roll with the kind of the chest last opened.
 */
#include "Engine/Animation/Animation.h"
#include "Engine/Core/Random.h"
#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Garage/CarColors.h"
#include "Scripts/Menu/Garage/ModDetails.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Menu/Rewards/LootBox.h"
#include "Scripts/Menu/Rewards/LootSlot.h"

namespace {

enum { Offer, ExtraCard };

constexpr int ColorOdds = 4, ColorTries = 5, PartTries = 100;
constexpr float ThudDelay = 0.8f, RevealDelay = 0.3f, OfferDelay = 2;

int DrawBelow(int lowest, int end) { return Random::Rules().Int(lowest, end - 1); }
int DrawCarRoll() { return DrawBelow(0, 5); }
// The upper end is not drawn: a money of 200 gives 200 to 299 coins.
int DrawCoins(const ChestParams& chest) { return DrawBelow(chest.money, chest.money * 3 / 2); }

bool IsItem(const PartDrop& drop) { return drop.kind == PartDrop::Kind::NewPart || drop.kind == PartDrop::Kind::Cards; }

}  // namespace

// LootDone has to come first: it pays the coins still owed from the previous chest, which
// GetDetail would overwrite.
void LootBox::OpenLootBoxA(const ChestParams& chest) {
    // A late reward can open one chest over another.
    LootDone();
    adDetParam = chest.typeChest;

    const std::optional<int> colour = GetColor(chest);
    modDetails->BeginChest(chest.typeChest, colour.has_value());
    // A colour takes the place of one part: with an iterEnd of 4 it leaves 3. More than MostItems
    // in all would run past lootSlots.
    const std::vector<PartDrop> parts = GetDetail(chest, chest.iterEnd - colour.has_value());

    if (colour) Stored::NotifyPaint.Set(1);
    if (std::ranges::count(parts, PartDrop::Kind::NewPart, &PartDrop::kind) > 0) Stored::NotifyPart.Set(1);
    Menu::instance->UpdateNotify();
    Store::Save();

    ShowCards(colour, parts);
    Run(GetLootBoxes(chest));
    CallAfter(&LootBox::ShowAdditSlot, OfferDelay);
}

// One chest in four tries for a colour. Rarity and car are drawn once and all five tries repeat
// them; if none finds a slot, the chest keeps its full count of parts.
std::optional<int> LootBox::GetColor(const ChestParams& chest) {
    if (DrawBelow(0, ColorOdds) != ColorOdds - 1) return {};
    const int rarity = DrawBelow(chest.quantMin, chest.quantMax);
    const int carRoll = DrawCarRoll();
    for (int attempt = 0; attempt < ColorTries; ++attempt) {
        if (const int slot = carColors->GetNewColor(rarity, carRoll); slot != CarColors::NoColor) return slot;
    }
    return {};
}

/// Returns what the player keeps, and stores the coins as owed.
std::vector<PartDrop> LootBox::GetDetail(const ChestParams& chest, int count) {
    Stored::LootCoin.Set(DrawCoins(chest));
    std::vector<PartDrop> parts;
    while (std::ssize(parts) < count) {
        const PartDrop drop = RollPart(chest);
        // Either failure ends the draw early. An abort also takes back the cards gathered so far,
        // but leaves new parts; finding nothing draws the coins again, replacing the first amount.
        if (drop.kind == PartDrop::Kind::Aborted) {
            std::erase_if(parts, [](const PartDrop& part) { return part.kind == PartDrop::Kind::Cards; });
        } else if (drop.kind == PartDrop::Kind::Nothing) {
            Stored::LootCoin.Set(DrawCoins(chest));
        }
        if (!IsItem(drop)) break;
        parts.push_back(drop);
    }
    return parts;
}

// Draws rarity and car afresh for each try, until something other than Nothing comes up, an abort
// included. EndSlot follows whatever the outcome.
PartDrop LootBox::RollPart(const ChestParams& chest) {
    PartDrop drop;
    for (int attempt = 0; attempt < PartTries && drop.kind == PartDrop::Kind::Nothing; ++attempt) {
        const int rarity = DrawBelow(chest.rarMin, chest.rarMax);
        drop = modDetails->GetNewDetails(rarity, DrawCarRoll(), chest.s);
    }
    modDetails->EndSlot();
    return drop;
}

void LootBox::ShowCards(std::optional<int> colour, const std::vector<PartDrop>& parts) {
    int items = 0;
    if (colour) lootSlots[items++]->ShowColor(*colour);
    for (const PartDrop& part : parts) ShowPart(*lootSlots[items++], part);
    coinSlot->ShowCoins(Stored::LootCoin.Get());

    // The row is centred, and the coins end it.
    const auto place = [&](LootSlot& card, int position) {
        // With 3 items the cards stand at -1.5, -0.5 and 0.5 pitches, and the coins at 1.5.
        card.node->SetLocalPosition({cardPitch * (float(position) - float(items) / 2), card.node->LocalPosition().y});
    };
    for (int slot = 0; slot < MostItems; ++slot) {
        lootSlots[slot]->node->SetActive(slot < items);
        place(*lootSlots[slot], slot);
    }
    place(*coinSlot, items);
}

void LootBox::ShowPart(LootSlot& card, const PartDrop& drop) const {
    if (drop.kind == PartDrop::Kind::NewPart) {
        card.ShowNewPart(drop.index);
    } else if (drop.kind == PartDrop::Kind::Cards) {
        card.ShowCards(drop.index, drop.cards, modDetails->progs[drop.index], modDetails->levels[drop.index]);
    } else {
        card.ShowNothing();
    }
}

// The chest is copied because the sequence runs on after the caller has returned, when a reference
// could dangle.
Sequence LootBox::GetLootBoxes(ChestParams chest) {
    lootBoxPanel->SetActive(true);
    lootBoxes[int(chest.typeChest)]->SetActive(true);
    PlaySound(clip[Click]);
    co_await Seconds(ThudDelay);
    PlaySound(clip[Thud]);
    co_await Seconds(RevealDelay);
    lootBoxMods->Get<Animation>()->Play(chest.anima);
    lootBoxMods->SetActive(true);
    co_await Seconds(chest.time);
    lootDoneBut->SetActive(true);
}

void LootBox::ShowAdditSlot() { additLoot[Offer]->SetActive(!additLoot[ExtraCard]->IsActive()); }

void LootBox::LootDone() {
    // A reveal or offer still pending would otherwise show its nodes again after the window has
    // closed.
    StopSequences();
    Cancel(&LootBox::ShowAdditSlot);
    for (const auto& part : {lootBoxPanel, lootBoxMods, lootDoneBut, additLoot[Offer], additLoot[ExtraCard]}) {
        part->SetActive(false);
    }
    for (const auto& model : lootBoxes) model->SetActive(false);

    if (const int lootCoin = Stored::LootCoin.Get(); lootCoin > 0) {
        // Deleted before the payment, so that a repeated call finds nothing left to pay.
        Stored::LootCoin.Delete();
        Resources::instance->ChangeMoney(lootCoin);
    }
}

void LootBox::GetAdditDetail() {
    additDet = true;
    NetAdapter::instance->ShowRewarded();
}

void LootBox::GetAdditDetailB() {
    additDet = false;
    modDetails->KeepCards();
    ShowPart(*additLoot[ExtraCard]->GetBelow<LootSlot>(), RollPart(ChestParams::Of(adDetParam)));
    additLoot[Offer]->SetActive(false);
    additLoot[ExtraCard]->SetActive(true);
}

/*
 * Builds the workshop's cards, levels parts up from them and destroys them again. The list of
 * cards doubles as the sign that the window is filled: LoadDetails does nothing while it holds
 * cards, and CheckEquip has nothing to mark when it is empty. Cards hold no progress of their own;
 * they are redrawn from the level and card tables after a change.
 */
#include "Engine/Scene/Scene.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Menu/Garage/ModDetails.h"
#include "Scripts/Menu/Garage/SlotDetail.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"

namespace {

/// By car: the id of the part that a video earns.
constexpr std::array<int, CarCount> FreePart{7, 6, 5, 8, 4, 7, 5, 6, 4, 8, 7, 5, 6, 7, 8};

}  // namespace

void ModDetails::LoadDetails() {
    if (!slotsDet.empty()) return;
    saveLoadManager->LoadModProgress();
    MendLoadedParts();
    // Two passes put the owned parts first, because AddCard gives out places in the order of its
    // calls.
    for (const bool isOwned : {true, false}) {
        for (int id = 1; id <= PartCount; ++id) {
            if (mods[IndexOf(id)] == isOwned) AddCard(id);
        }
    }
    coinCount->text = Resources::money;
    CheckEquip();
    GetBuildLevels();
}

void ModDetails::AddCard(int id) {
    const Ref<SlotDetail> card = Scene::SpawnInside(detailsList[id - 1], details)->Get<SlotDetail>();
    // The list's size is the index of the next free place, so the card may join the list only
    // after this.
    card->node->SetLocalPosition(cardPlaces[slotsDet.size()]);
    card->freeModBut->SetActive(!mods[IndexOf(id)] && id == FreePart[SnapScrolling::selectedCarID]);
    ShowCard(*card);
    slotsDet.push_back(card);
}

void ModDetails::ShowCard(SlotDetail& card) const {
    const int index = IndexOf(card.id);
    card.UpdateSlot(mods[index], levels[index], progs[index]);
}

void ModDetails::CheckEquip() {
    for (const Ref<SlotDetail>& card : slotsDet) card->equip->SetActive(mods[IndexOf(card->id)] && IsFitted(card->id));
}

void ModDetails::CloseDetails() {
    GetBuildLevels();
    DestroyCards();
}

void ModDetails::DestroyCards() {
    // The list is emptied along with the nodes, so that LoadDetails can fill the window again.
    for (const Ref<SlotDetail>& card : std::exchange(slotsDet, {})) Scene::Destroy(card->node);
}

void ModDetails::UpDetail(int id) {
    const auto found = std::ranges::find(slotsDet, id, [](const Ref<SlotDetail>& card) { return card->id; });
    // References into the tables: the changes below are what SaveProgress stores.
    int& level = levels[IndexOf(id)];
    int& cards = progs[IndexOf(id)];
    // Must come before the price check, as the cost table has no entry for the top level.
    if (found == slotsDet.end() || level == SlotDetail::TopLevel) return;
    SlotDetail& card = **found;
    // Coins are checked first, so a player short of both sees only the notice about money.
    if (Resources::money < card.cost[level]) return card.NoMoney();
    if (cards < SlotDetail::MaxProgress(level)) return card.NoDet();

    Resources::instance->ChangeMoney(-card.cost[level]);
    coinCount->text = Resources::money;
    // Surplus cards carry over: level 2 needs 3 + 7 * 2 = 17, so 20 cards leave 3 at level 3.
    // Subtract before the level rises, or the next level's price would be taken.
    cards -= SlotDetail::MaxProgress(level);
    // At the top level no more cards are needed, so the rest is dropped.
    if (++level == SlotDetail::TopLevel) cards = 0;
    SaveProgress();
    Progress::Record(Achiev::PartLevel, level + 1);

    ShowCard(card);
    Settings::PlayOnce(audioSource, levelUpClip);
    card.stripSlot->Play();
}

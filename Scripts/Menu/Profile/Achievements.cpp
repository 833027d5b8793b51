/*
 * Loads the player's progress at the start, awards a tier when a reported value reaches its
 * target, and fills the lobby's list, cards and detail. `achievs` is the shared state: it decides
 * which tier is next, which rows are complete and which stars are lit. It must be loaded before
 * any check, since an award writes the whole array back. The views open in order, list, cards,
 * then one tier in full, with `openedId` carrying the choice along.
 */
#include "Scripts/Menu/Profile/Achievements.h"

#include <fmt/core.h>

#include <numeric>

#include "Engine/Animation/Animation.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Championship/Championship.h"

namespace {

constexpr std::array TierWords{"achievements.easy", "achievements.normal", "achievements.hard"};
constexpr std::array<Colour, 3> TierColours{{{0.15f, 0.9f, 0.15f}, {0.9f, 0.55f, 0.15f}, {0.9f, 0.18f, 0.18f}}};

}  // namespace

// The counters must be read before ShowAchievements, which fills the rows from them.
void Achievements::OnStart() {
    LoadAchievPoints();
    LoadAchievsVal();
    ShowAchievements();
    ShowScore();
}

void Achievements::LoadAchievPoints() {
    // Score() sums these points, so they are read before it is called.
    for (int level = 0; level < Campaign::LevelCount; ++level) achievsTimeVal[level] = Stored::AchTime(level).Get();
    if (!Stored::Achievements.Exists()) return;
    Stored::TotalAchievs.Set(Score());
    Store::Save();
    if (championship && Stored::PlayerName.Exists()) championship->SaveRating(Score());
}

void Achievements::LoadAchievsVal() {
    for (int id = 0; id < Count; ++id) achievsVal[id] = Stored::Achiev(id).Get();
}

int Achievements::GetTimeAchievPoints() const { return std::reduce(achievsTimeVal.begin(), achievsTimeVal.end()); }

int Achievements::Score() const { return Stored::Achievements.Get() + GetTimeAchievPoints(); }

void Achievements::ShowScore() {
    if (totalAchievs) totalAchievs->text = Score();
}

void Achievements::CheckAchiev(int id, int value) {
    const AchievClass& achievement = achievements.at(id);
    const int tier = achievs[id];
    // The completeness test comes first: with all tiers earned, `tier` is one past the end and
    // must not index `tiers`.
    if (IsComplete(id) || value < achievement.tiers[tier].target) return;

    const int points = achievement.tiers[tier].points;
    earnIcon->sprite = achievement.icon;
    ShowAchievEarn(achievement.achName.Now(), points, Text(TierWords[tier]).Now(), tier);
    ++achievs[id];
    for (int each = 0; each < Count; ++each) saveLoadManager->SaveAchiev(each, achievs[each], Count);
    Stored::Achievements.Add(points);
    Stored::TotalAchievCount.Add(1);
    Store::Save();
    ShowScore();
}

void Achievements::ShowAchievEarn(const std::string& achName, int points, const std::string& comp, int val) {
    achievEarn->Get<Animation>()->Play();
    Settings::Play(achievEarn->Get<AudioSource>());
    earnName->text = achName;
    earnPoints->text = points;
    earnTier->text = comp;
    earnTier->colour = TierColours[val];
}

void Achievements::ShowAchievements() {
    // Loaded before the panel is tested for, so that scenes without the list also have the counts
    // that CheckAchiev needs.
    saveLoadManager->LoadAchievs();
    if (!achievmentPanel) return;
    totalAchievCount->text = fmt::format("{}{} {} {}", Text("achievements.done").Now(), Stored::TotalAchievCount.Get(),
                                         Text("achievements.of").Now(), TierTotal);

    std::array<int, Count> order;
    std::iota(order.begin(), order.end(), 0);
    // Open achievements come first and complete ones last, each group in id order: with only id 0
    // complete, the order is 1, 2 and so on to 24, then 0.
    std::ranges::stable_partition(order, [&](int id) { return !IsComplete(id); });
    const auto rows = achievmentPanel->Collect<AchSlot>();
    for (int row = 0; row < Count; ++row) {
        const int id = order[row];
        // A complete achievement shows its last tier: 3 earned of 3 gives tier 2.
        Fill(*rows.at(row), id, std::min(achievs[id], int(achievements[id].tiers.size()) - 1));
    }
    ShowView(achievMain);
}

void Achievements::Fill(AchSlot& slot, int id, int tier) const {
    slot.id = id;
    slot.Show(achievements[id], tier, achievs[id], achievsVal[id]);
}

void Achievements::ShowView(Ref<Node> shown) {
    for (const Ref<Node>& view : {achievMain, achievParts, achievDescription}) view->SetActive(view == shown);
    back->SetActive(shown != achievMain);
}

void Achievements::OpenParts(int row) {
    // The rows are sorted, so a row's number is not its id.
    openedId = achievmentPanel->Collect<AchSlot>().at(row)->id;
    const auto cards = achievParts->Collect<AchSlot>(Hidden::Include);
    for (int tier = 0; tier < int(cards.size()); ++tier) {
        const bool exists = tier < int(achievements[openedId].tiers.size());
        cards[tier]->node->SetActive(exists);
        if (exists) Fill(*cards[tier], openedId, tier);
    }
    // A card that is alone stands in the middle.
    const float shift = achievements[openedId].ThreeParts() ? 0 : achievParts->Box().Size().x / float(cards.size());
    // With three cards in a box 900 wide, a lone card moves by 300.
    achievParts->SetLocalPosition({shift, achievParts->LocalPosition().y});
    ShowView(achievParts);
}

void Achievements::OpenDescription(int tier) {
    Fill(*achievDescription->GetBelow<AchSlot>(), openedId, tier);
    ShowView(achievDescription);
}

// Leads from a single tier to the cards, and from the cards to the list.
void Achievements::Back() { ShowView(achievParts->IsActive() ? achievMain : achievParts); }

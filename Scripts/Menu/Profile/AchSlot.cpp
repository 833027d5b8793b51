/*
 * Turns one tier, the player's counter and the number of tiers earned into the texts, bar and
 * stars of a slot, setting them all again on each call so that a slot can be refilled.
 */
#include "Scripts/Menu/Profile/AchSlot.h"

#include <fmt/core.h>

namespace {

std::string TitleOf(const AchievClass& achievement, int tier, int reached) {
    // Indexed only past the early return below, where `tier` can be 0 to 2. Tier 1 at 30 of 50
    // ends in "II  (30/50)".
    constexpr std::array Numerals{"I", "II", "III"};
    const std::string& name = achievement.achName.Now();
    const int target = achievement.tiers[tier].target;
    if (!achievement.ThreeParts()) return fmt::format("{}  ({}/{})", name, reached, target);
    return fmt::format("{}  {}  ({}{}{})", name, Numerals[tier], reached, tier == 0 ? " / " : "/", target);
}

}  // namespace

void AchSlot::Show(const AchievClass& achievement, int tier, int earned, int counter) {
    const AchievClass::Tier& shown = achievement.tiers[tier];
    const int reached = std::clamp(counter, 0, shown.target);
    const bool isEarned = earned > tier;

    icon->sprite = achievement.icon;
    achName->text = TitleOf(achievement, tier, reached);
    description->text = shown.description.With(shown.target);
    point->text = shown.points;
    // An earned tier fills the bar whatever the counter says; otherwise 30 of 50 gives 0.6.
    progress->SetValue(isEarned ? 1 : float(reached) / float(shown.target));
    starRew->SetActive(!isEarned);
    done->SetActive(isEarned);

    for (int each = 0; each < int(star.size()); ++each) {
        star[each]->SetEnabled(each < int(achievement.tiers.size()));
        star[each]->sprite = each < earned ? "Ui/Icons/star" : "Ui/Icons/star-empty";
    }
    comPart->text =
        achievement.ThreeParts() ? "" : fmt::format("{} {} 1", int(isEarned), Text("achievements.of").Now());
}

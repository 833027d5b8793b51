/*
 * Builds the progress tab: a large card for the overall progress in the left third, and three
 * measures stacked to its right. The counts and bars are handed to SubMenu in two arrays, where
 * index 0 is the overall card and the measures follow.
 */
#include "Scenes/Lobby/Profile/Profile.h"
#include "Scripts/Menu/Profile/SubMenu.h"

using namespace Kit;

namespace {

struct Measure {
    const char *icon, *title;
    Colour colour;
};

// The order decides the index in SubMenu's arrays: row 0 becomes progressCount[1] and
// progressBar[1].
constexpr std::array<Measure, 3> Measures{{{"map", "profile.levels", Palette::Green},
                                           {"medal", "profile.tiers", Palette::Blue},
                                           {"tasks", "profile.kinds", Palette::Violet}}};

}  // namespace

void BuildProgressTab(const Lobby& lobby, Ref<Node> panel) {
    const auto profile = lobby.managers.Get<SubMenu>();
    const auto overall = Card(panel, ProfileColumn(0, 3));
    Exhibit(overall, IconSprite("trophy"), Palette::Gold, Across(Anchor::Top, -20, 360, 22));
    Line(overall, Text("profile.overall"), 36, Across(Anchor::Top, -396, 52, 28), Anchor::Centre, Palette::Cream);
    profile->progressCount[0] = Heading(overall, "", 124, Across(Anchor::Top, -450, 136, 28));
    profile->progressBar[0] = Bar(overall, Palette::Amber, Across(Anchor::Bottom, 36, 52, 28));

    constexpr float Gap = 14;
    // Starts where the first card ends, plus a gap equal to that of ProfileColumn. The card's
    // width is measured, so it has to be placed first.
    const auto column = Group(panel, "Measures", Fill(overall->Box().Size().x + Gap, 0, 0, 0));
    // Three cards and the two gaps between them fill the column: a height of 628 gives cards of
    // 200, at 0, 214 and 428 from the top.
    const float height = (column->Box().Size().y - 2 * Gap) / 3;
    for (int row = 0; row < int(Measures.size()); ++row) {
        const auto card = Card(column, Across(Anchor::Top, -float(row) * (height + Gap), height));
        IconTile(card, Measures[row].icon, At(Anchor::Left, {24, 0}, {172, 172}));
        Line(card, Text(Measures[row].title), 42, Fill(224, 34, 240, 116), Anchor::Left, Palette::Cream);
        profile->progressCount[row + 1] =
            Line(card, "", 64, At(Anchor::TopRight, {-36, -28}, {190, 80}), Anchor::Right);
        // The left margin of 222 clears the icon's tile, which ends at 196.
        profile->progressBar[row + 1] = Bar(card, Measures[row].colour, Fill(222, 126, 32, 42));
    }
}

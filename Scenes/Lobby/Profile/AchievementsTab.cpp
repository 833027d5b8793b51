/*
 * Builds the achievements tab as three views in one place: the list of all achievements, the tier
 * cards of one, and the description of one tier. Tapping a row calls OpenParts, tapping a tier
 * card calls OpenDescription, and the header's button calls Back; only the list starts visible.
 * All three views show their data through AchSlot, which AddTiers and AddPrize fill in the same
 * way at different sizes. The texts start empty and are left to Achievements.
 */
#include "Scenes/Lobby/Profile/Profile.h"
#include "Scripts/Menu/Championship/Championship.h"
#include "Scripts/Menu/Profile/Achievements.h"

using namespace Kit;

namespace {

constexpr float HeaderHeight = 68;

/// The points on offer, or the mark of an earned tier.
void AddPrize(AchSlot& slot, Place place) {
    const auto well = Well(slot.node, place);
    // The star and the check share one spot, so only one of them should be shown at a time.
    slot.starRew = Icon(well, "star", At(Anchor::Top, {0, -10}, {58, 58}))->node;
    slot.done = Icon(well, "check", At(Anchor::Top, {0, -10}, {58, 58}))->node;
    slot.point = Heading(well, "", 32, Across(Anchor::Bottom, 12, 40, 10));
}

void AddTiers(AchSlot& slot, Place place) {
    const auto strip = Group(slot.node, "Tiers", place);
    // A star's side is the strip's height, read from the place itself. The place must therefore
    // have a fixed size, as At gives; the callers make it three times as wide as high, so 108 by
    // 36 holds stars at 0, 36 and 72.
    const float side = place.layout.size.y;
    for (size_t tier = 0; tier < slot.star.size(); ++tier) {
        slot.star[tier] = Icon(strip, "star-empty", At(Anchor::Left, {float(tier) * side, 0}, Vec2(side)));
    }
    // This text starts just past the first star, where the second one stands, so it is an
    // alternative to the further stars and not an addition to them.
    slot.comPart = Line(strip, "", 0.62f * side, Fill(side + 2, 0, 0, 0), Anchor::Left, Palette::Steel);
}

void AddRow(Ref<Node> card) {
    // The slot is a component of the card, and no reference to it is kept here. Achievements gets
    // only the views, so the slots are to be reached through their nodes.
    AchSlot& slot = *card->Add<AchSlot>();
    slot.icon = IconTile(card, "medal", At(Anchor::Left, {16, 1}, {132, 132}));
    slot.achName = Line(card, "", 31, Fill(160, 14, 134, 112), Anchor::Left);
    slot.description = Paragraph(card, "", 26, Fill(162, 56, 134, 52), Anchor::Left);
    slot.progress = Bar(card, Palette::Amber, At(Anchor::BottomLeft, {160, 22}, {366, 28}));
    AddTiers(slot, At(Anchor::BottomLeft, {538, 18}, {108, 36}));
    AddPrize(slot, At(Anchor::Right, {-14, 0}, {112, 122}));
}

void AddList(Ref<Achievements> achievements, Ref<Node> view) {
    // The last line in view is cut, which shows that the list goes on.
    constexpr float Pitch = 176;
    // Two cards share a line, and an odd last one still needs its own: 7 achievements make 4
    // lines.
    constexpr int Lines = (Achievements::Count + 1) / 2;
    // A line is 176 from the next but only 168 high. The last gap of 8 is taken off the length, so
    // 4 lines scroll over 696.
    const auto content = Scroller(view, Axis::Vertical, Lines * Pitch - 8, Fill())->content;
    achievements->achievmentPanel = content;
    for (int row = 0; row < Achievements::Count; ++row) {
        // The integer division has to come before the cast. Rows 4 and 5 both give 2 and lie at
        // -352; each has a line node of its own, and row % 2 picks the left or right half.
        const auto line = Group(content, "Line", Across(Anchor::Top, -float(row / 2) * Pitch, Pitch - 8));
        const auto card = Card(line, ProfileColumn(row % 2, 2));
        AddRow(card);
        Tappable(card, BIND(achievements, Achievements::OpenParts, row));
    }
}

void AddTierCards(Ref<Achievements> achievements, Ref<Node> view) {
    // The number of colours sets the number of cards, and a colour's index is the tier passed to
    // OpenDescription.
    constexpr std::array Lights{Palette::Green, Palette::Amber, Palette::Red};
    for (int tier = 0; tier < int(Lights.size()); ++tier) {
        const auto card = Card(view, ProfileColumn(tier, int(Lights.size())));
        AchSlot& slot = *card->Add<AchSlot>();
        slot.icon = Exhibit(card, {}, Lights[tier], Across(Anchor::Top, -20, 240, 22));
        slot.achName = Heading(card, "", 32, Across(Anchor::Top, -276, 56, 22));
        slot.description = Paragraph(card, "", 32, Across(Anchor::Top, -340, 116, 30));
        slot.progress = Bar(card, Palette::Amber, At(Anchor::BottomLeft, {26, 34}, {340, 36}));
        AddTiers(slot, At(Anchor::BottomLeft, {112, 84}, {168, 56}));
        AddPrize(slot, At(Anchor::BottomRight, {-22, 22}, {124, 122}));
        Tappable(card, BIND(achievements, Achievements::OpenDescription, tier));
    }
}

void AddDescription(Ref<Node> view) {
    const auto card = Card(view, Fill());
    AchSlot& slot = *card->Add<AchSlot>();
    slot.icon = Exhibit(card, {}, Palette::Gold, At(Anchor::Left, {24, 0}, {570, 570}));
    // Starts at 640 to clear the showcase, which ends at 594. The 200 left free below hold the
    // progress bar and the tiers, whose upper edge is at 178.
    const auto words = Group(card, "Words", Fill(640, 40, 44, 200));
    slot.achName = Heading(words, "", 54, Across(Anchor::Top, -50, 90), Anchor::Left);
    slot.description = Paragraph(words, "", 46, Fill(0, 160, 0, 0), Anchor::TopLeft);
    slot.progress = Bar(card, Palette::Amber, At(Anchor::BottomLeft, {640, 46}, {760, 44}));
    AddTiers(slot, At(Anchor::BottomLeft, {640, 106}, {216, 72}));
    AddPrize(slot, At(Anchor::BottomRight, {-40, 42}, {136, 124}));
}

}  // namespace

void BuildAchievementsTab(const Lobby& lobby, Ref<Node> panel) {
    const auto achievements = lobby.managers.Get<Achievements>();
    achievements->championship = lobby.managers.Get<Championship>();
    // The total is written to the label in the lobby's frame, so it is seen outside this window
    // too; the header holds only the count.
    achievements->totalAchievs = lobby.score;

    // Raised by 4 and 64 high, the header ends 60 below the panel's top, which leaves 8 before the
    // views start at 68.
    const auto header = Group(panel, "Header", Across(Anchor::Top, 4, HeaderHeight - 4));
    Icon(header, "medal", At(Anchor::Left, {14, 0}, {52, 52}));
    achievements->totalAchievCount = Heading(header, "", 36, At(Anchor::Left, {76, 0}, {460, 52}), Anchor::Left);
    Line(header, Text("achievements.hint"), 26, Fill(560, 0, 280, 0), Anchor::Centre, Palette::Steel);
    // Hidden at first, because the list is the outermost view and has nothing to go back to.
    achievements->back = Hide(IconTextButton(header, Face::Select, "left", Text("achievements.back"),
                                             At(Anchor::Right, {}, {250, 68}), BIND(achievements, Achievements::Back))
                                  .node);

    const Place below = Fill(0, HeaderHeight, 0, 0);
    // The views overlap fully, so whoever shows one must hide the others. Each is stored in
    // Achievements in the same expression that passes it to its builder.
    AddList(achievements, achievements->achievMain = Group(panel, "achievMain", below));
    AddTierCards(achievements, achievements->achievParts = Hide(Group(panel, "achievParts", below)));
    AddDescription(achievements->achievDescription = Hide(Group(panel, "achievDescription", below)));
}

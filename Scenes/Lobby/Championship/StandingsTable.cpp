/*
 * Builds the standings: a fixed header over a scrolling list whose rows are all made at once and
 * start cleared. The list starts hidden with a spinner in its place, and Championship receives
 * both nodes so that it can swap them.
 */
#include "Scenes/Lobby/Championship/ChampionshipWindow.h"
#include "Scenes/Widgets/Kit.h"
#include "Scripts/Menu/Championship/Championship.h"

using namespace Kit;

namespace {

constexpr int RowCount = 100;
constexpr float Pitch = 86, HeaderHeight = 62;
constexpr std::array Cups{"cup-gold", "cup-silver", "cup-bronze"};

// Its left inset of 304 matches the driver heading in the header, so change the two together.
const Place NameCell = Fill(304, 6, 240, 10);

void AddRow(Ref<Node> content, int row) {
    // Row 3 sits at -258. Cards are 80 high at a pitch of 86, which leaves a gap of 6.
    const auto card = Card(content, Across(Anchor::Top, -float(row) * Pitch, Pitch - 6));
    RatingSlot& slot = *card->Add<RatingSlot>();
    const bool hasCup = row < int(Cups.size());
    slot.num = Line(card, "", 38, At(Anchor::Left, {18, 2}, {76, 56}), Anchor::Centre, hasCup ? Palette::Gold : White);
    // Only the first three rows have a cup; the test also keeps the index within Cups.
    if (hasCup) slot.cup = Icon(card, Cups[row], At(Anchor::Left, {102, 2}, {64, 64}));
    slot.flag = Art(card, {}, At(Anchor::Left, {194, 1}, {88, 66}));
    slot.nickName = Line(card, "", 36, NameCell, Anchor::Left);
    slot.nickName->cuts = true;
    slot.rating = Heading(card, "", 38, At(Anchor::Right, {-78, 2}, {150, 56}), Anchor::Right);
    slot.star = Icon(card, "star", At(Anchor::Right, {-22, 2}, {48, 48}));
    // Comes last, when the slot's parts are all in place.
    slot.ClearPlayerSlot();
}

}  // namespace

void BuildStandings(Ref<Node> pane, Ref<Championship> championship) {
    const auto inside = Group(Well(pane, Fill()), "Inside", Fill(14, 8, 14, 14));
    const auto header = Group(inside, "Header", Across(Anchor::Top, 0, HeaderHeight));
    Line(header, Text("championship.place"), 27, At(Anchor::Left, {22, 0}, {170, 40}), Anchor::Left, Palette::Steel);
    Line(header, Text("championship.driver"), 27, Fill(304, 0, 240, 0), Anchor::Left, Palette::Steel);
    Line(header, Text("championship.score"), 27, At(Anchor::Right, {-26, 0}, {200, 40}), Anchor::Right, Palette::Steel);

    const auto table = Scroller(inside, Axis::Vertical, RowCount * Pitch, Fill(0, HeaderHeight, 0, 0));
    championship->ratingPanel = Hide(table->node);
    // AddRow puts one card per row straight into this node, so the order of its children is the
    // order of places.
    championship->playerSlots = table->content;
    for (int row = 0; row < RowCount; ++row) AddRow(table->content, row);

    championship->loadingPanel = Art(inside, "Ui/Kit/spinner", At({}, {140, 140}))->node;
    Spin(championship->loadingPanel, 1.4f);
}

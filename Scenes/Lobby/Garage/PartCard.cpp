/*
 * Builds the card for one part: its name and picture, its progress towards the next level, its
 * buttons and the veil that covers it while locked. The template puts a SlotDetail on the node,
 * and each step stores in it the nodes and texts that it will change later. The id must be set
 * before the other steps, as the tables, texts and bindings are derived from it. Later steps are
 * drawn over earlier ones.
 */
#include "Engine/Core/Data.h"
#include "Scenes/Lobby/Garage/Catalogue.h"
#include "Scenes/Lobby/Garage/Pieces.h"
#include "Scripts/Menu/Garage/SlotDetail.h"

using namespace Kit;

namespace {

constexpr float Margin = 14, ButtonHeight = 72;

// Mirrors a button between the two lower corners. In a card 346 wide the left one ends at 12 + 158
// = 170 and the right one starts at 176.
Place ButtonPlace(Vec2 corner) { return At(corner, {corner.x == 0 ? Margin - 2 : 2 - Margin, 8}, {158, ButtonHeight}); }

// Ids count from 1 and the rows of the table from 0. The card's own arrays decide how many levels
// are read, so the file must hold at least that many for each part. The parameters are kept as
// text, ready to show.
void ReadTables(SlotDetail& card) {
    const Data tables = Data::Load("Tuning/Garage.json")["parts"][card.id - 1];
    for (int level = 0; level < std::ssize(card.param1); ++level) card.param1[level] = tables["param"][level].String();
    for (int level = 0; level < std::ssize(card.cost); ++level) card.cost[level] = tables["cost"][level].Int();
}

/// Returns the picture.
Ref<Node> AddDescription(SlotDetail& card, Sprite frame) {
    const std::string key = "part." + std::to_string(card.id);
    Line(card.node, PartName(card.id), 28, Across(Anchor::Top, -8, 38, Margin), Anchor::Centre, PartColour(card.id));
    const auto picture = Art(card.node, frame, At(Anchor::TopLeft, {Margin, -48}, {120, 120}))->node;
    Art(picture, PartSprite(card.id), Fill(14));
    Paragraph(card.node, Text(key + ".about"), 23, At(Anchor::TopRight, {-10, -48}, {192, 120}), Anchor::Left);
    card.paramName = Text(key + ".param");
    card.param1Text = Line(card.node, "", 26, Across(Anchor::Top, -174, 34, Margin), Anchor::Centre, Palette::Green);
    return picture;
}

// The bar starts at 40 and the medallion reaches 50, so the medallion is added last to cover the
// bar's end. The notices start at 50 and take the bar's place when shown, which is why they are
// hidden at first.
void AddProgress(SlotDetail& card) {
    const auto line = Group(card.node, "Progress", Across(Anchor::Top, -212, 36, Margin));
    const Place bar = Fill(40, 0, 0, 0);
    card.progressColor = {Palette::Blue, Palette::Green, Palette::Gold};
    card.sliderProgress = Bar(line, Palette::Blue, bar);
    card.progressText = Line(card.sliderProgress->node, "", 25, Fill(34, 0, 34, 0));
    Icon(card.sliderProgress->node, "cards", At(Anchor::Left, {10, 0}, {30, 30}));
    const auto hint = Icon(card.sliderProgress->node, "up", At(Anchor::Right, {-2, 2}, {38, 38}));
    hint->colour = Palette::Gold;
    card.upSkillActive = hint->node;
    Bob(hint->node, {0, 6});

    const auto notice = [&](std::string_view key) {
        return Hide(Line(line, Text(key), 26, Fill(50, 0, 0, 0), Anchor::Centre, Palette::Red)->node);
    };
    card.noMoney = notice("workshop.noMoney");
    card.noDet = notice("workshop.noCards");
    const auto medallion = Art(line, "Ui/Kit/medallion", At(Anchor::Left, {-4, -1}, {54, 54}))->node;
    card.levelText = Heading(medallion, 1, 28, Fill(6, 4, 6, 8));
}

// Fitting and removing share the lower right corner, so `unEquip` and `equip` should not be shown
// together.
void AddButtons(Ref<SlotDetail> card) {
    const auto levelUp = IconTextButton(card->node, Face::Buy, "coin", "", ButtonPlace(Anchor::BottomLeft),
                                        BIND(card, SlotDetail::UpDetail), Click::Silent);
    levelUp.label->size = 30;
    card->levelUpBut = levelUp.node;
    // The label starts empty, and this is where the cost is written.
    card->costText = levelUp.label;

    // Despite its name, this holds the button that fits the part.
    card->unEquip = Group(card->node, "Fitting");
    const auto fitting = [&](Ref<Node> parent, Face face, std::string_view key, Binding action) {
        const auto button =
            TextButton(parent, face, Text(key), ButtonPlace(Anchor::BottomRight), action, Click::Silent);
        button.label->size = 26;
    };
    fitting(card->unEquip, Face::Select, "workshop.fit", BIND(card, SlotDetail::Equip));
    // The green frame is also the parent of the remove button, so one switch shows both.
    card->equip = Hide(Art(card->node, "Ui/Kit/frame", Fill(-4), Palette::Green)->node);
    fitting(card->equip, Face::Neutral, "workshop.remove", BIND(card, SlotDetail::UnEquip));
}

// The veil is a full-size child added after the buttons, so it lies over them. The free button has
// the same place as the locked note and covers it when shown.
void AddLocker(Ref<SlotDetail> card) {
    const Place foot = Across(Anchor::Bottom, 8, ButtonHeight, Margin - 2);
    card->locker = Art(card->node, "Ui/Kit/row", Fill(), Black.WithAlpha(0.42f))->node;
    const auto note = Well(card->locker, foot);
    Icon(note, "lock", At(Anchor::Left, {14, 2}, {44, 44}));
    Line(note, Text("workshop.locked"), 24, Fill(62, 6, 16, 10), Anchor::Centre, Palette::Steel);
    card->freeModBut = IconTextButton(card->locker, Face::Special, "video", "FREE", foot,
                                      BIND(card, SlotDetail::GetFreePart, card->id - 1))
                           .node;
}

}  // namespace

// Everything is captured by value, so the template can be kept and run later.
Template PartCard(int id, Sprite frame, Ref<AudioSource> refusal) {
    return [=](Ref<Node> node) {
        node->layout = Layout{PartCardSize};
        Card(node, Fill());
        const auto card = node->Add<SlotDetail>();
        card->id = id;
        card->refusal = refusal;
        ReadTables(*card);
        const auto picture = AddDescription(*card, frame);
        AddProgress(*card);
        AddButtons(card);
        AddLocker(card);

        // The rays reach 90 beyond each side of the picture, which makes them 300 across. They
        // stay transparent until the clip flashes them, then fade and turn for 0.7 seconds.
        const auto rays = Art(picture, "Ui/Kit/rays", Fill(-90), Palette::Gold)->node;
        rays->opacity = 0;
        card->stripSlot = Pulse(picture);
        card->stripSlot->Define().Opacity(rays, {{0, 1}, {0.7f, 0}}).Angle(rays, {{0, 0}, {0.7f, -50, Ease::Out}});
    };
}

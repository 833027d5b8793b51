/*
 * Builds the two panels of upgrades at the sides of the garage, four rows in each, and the copy of
 * the weapons row for the lesson. Every row comes from AddRow, which ties its tap to the buy
 * window and returns the nodes that Upgrade will change. The order of UpgradeKind runs through it
 * all: it picks the text, the icon, the panel and the row. The panels' slides are handed to the
 * carousel, so that must exist first.
 */
#include "Scenes/Lobby/Garage/Pieces.h"
#include "Scenes/Templates/Cars/CarStats.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Menu.h"

using namespace Kit;

namespace {

// The two names can differ, as with "wheels" and its icon "wheel".
struct KindLook {
    const char *key, *icon;
};

// Indexed by UpgradeKind, so the order must match it. The first four fill the left panel and the
// last four the right.
constexpr std::array<KindLook, UpgradeKindCount> KindLooks{{{"transmission", "transmission"},
                                                            {"engine", "engine"},
                                                            {"wheels", "wheel"},
                                                            {"nitro", "nitro"},
                                                            {"armor", "armor"},
                                                            {"rockets", "rocket"},
                                                            {"ram", "ram"},
                                                            {"weapons", "gun"}}};

constexpr int RowsInPanel = 4;
// The tile ends at 10 + 134 = 144, so the column of texts starts 8 beyond it.
constexpr float ColumnLeft = 152, ColumnWidth = 230;

Place PanelPlace(bool isLeft) { return At(isLeft ? Anchor::Left : Anchor::Right, {isLeft ? 22 : -22, 30}, {446, 772}); }

// Rows are 158 high with a gap of 4. Row 3 starts at 86 + 486 = 572 and ends at 730, within the
// panel's 772.
Place RowPlace(int row) { return At(Anchor::Top, {0, -86 - 162 * float(row)}, {398, 158}); }

/// Builds a row that opens the kind's buy window.
Upgrade::Row AddRow(Ref<Node> panel, Ref<Upgrade> upgrade, UpgradeKind kind) {
    // The remainder gives the row within either panel: weapons, kind 7, goes to row 3 of the right
    // one.
    const auto card = Card(panel, RowPlace(int(kind) % RowsInPanel));
    Tappable(card, BIND(upgrade, Upgrade::OpenUpgradeWin, int(kind)));

    Upgrade::Row row{.name = Text(UpgradeKey(kind))};
    Line(card, row.name, 26, At(Anchor::TopLeft, {ColumnLeft, -10}, {ColumnWidth, 36}), Anchor::Left, Palette::Cream);
    row.inPanel = UpgradeGauge(card, kind, At(Anchor::Left, {10, 0}, {134, 134}),
                               At(Anchor::TopLeft, {ColumnLeft + 2, -48}, {ColumnWidth - 4, 22}));

    const auto price = Group(card, "Price", At(Anchor::BottomLeft, {ColumnLeft - 2, 8}, {ColumnWidth + 6, 72}));
    // Each face has its own coin and arrow, so a switch of nodes changes the whole look of the
    // price.
    const auto face = [&](Sprite sprite, Colour arrow) {
        const auto node = Art(price, sprite, Fill())->node;
        Icon(node, "coin", At(Anchor::Left, {14, 5}, {42, 42}));
        Icon(node, "up", At(Anchor::Right, {-16, 5}, {38, 38}))->colour = arrow;
        return node;
    };
    row.affordable = face("Ui/Kit/button-buy", White);
    row.tooDear = Hide(face("Ui/Kit/button-neutral", Colour::Grey(0.55f)));
    row.tooDear->Get<Image>()->colour = Colour::Grey(0.6f);
    row.maxed = Hide(Well(price, Fill(0, 0, 0, 2)));
    for (const float x : {-72.f, 72.f}) Icon(row.maxed, "star", At({x, 3}, {32, 32}));
    // Added last, so that one text lies over whichever face is shown. The inset of 58 clears the
    // coin, which ends at 14 + 42 = 56.
    row.cost = Line(price, "", 34, Fill(58, 4, 58, 14));

    const auto flash = Art(card, "Ui/Kit/frame", Fill(-4), Palette::Gold)->node;
    flash->opacity = 0;
    // The animation is put on the card itself, and AddFreeWeaponsRow relies on this to find the
    // card.
    row.upgAnima = Animate(card);
    // The frame glows for half a second and fades by 0.9. The scale acts on the picture's parent,
    // so the tile, the shadow and the icon swell together.
    row.upgAnima->Define()
        .Opacity(flash, {{0, 1}, {0.5f, 1}, {0.9f, 0}})
        .Scale(row.inPanel.upgradeImg->node->Parent(), {{0.1f, 1}, {0.25f, 1.22f, Ease::Out}, {0.6f, 1, Ease::Back}});
    return row;
}

Ref<Node> AddPanel(Ref<Node> parent, Ref<Upgrade> upgrade, bool isLeft) {
    const auto panel = Panel(parent, PanelPlace(isLeft));
    for (int row = 0; row < RowsInPanel; ++row) {
        const int kind = isLeft ? row : RowsInPanel + row;
        upgrade->rows[kind] = AddRow(panel, upgrade, UpgradeKind(kind));
    }
    TitlePlate(panel, Text(isLeft ? "garage.drive" : "garage.combat"), 280)->size = 40;
    return panel;
}

// Each car must have at least three wheel sprites, two rams and a weapon. With fewer, at() or
// value() throws while the garage is being built.
Upgrade::CarIcons IconsOf(const CarLook& look) {
    return {.wheels = {look.wheelSprites.at(0), look.wheelSprites.at(1), look.wheelSprites.at(2)},
            .defence = {look.rams.at(0).sprite + "-icon", look.rams.at(1).sprite + "-icon"},
            .weapon = look.weapon.value().sprite + "-icon"};
}

}  // namespace

std::string UpgradeKey(UpgradeKind kind) { return std::string("upgrade.") + KindLooks[int(kind)].key; }

// The icon takes 82% of the tile: about 110 on a tile of 134, with a shadow some 3 to the right
// and 4 down. There are as many cells as the kind has levels.
Upgrade::UpgradeSlot UpgradeGauge(Ref<Node> parent, UpgradeKind kind, Place tile, Place cells) {
    const auto backing = Art(parent, "Ui/Kit/tile", tile)->node;
    const Vec2 size = tile.layout.size * 0.82f;
    const Sprite icon = IconSprite(KindLooks[int(kind)].icon);
    Upgrade::UpgradeSlot slot;
    slot.shadowUpImg = Art(backing, icon, At(size * Vec2(0.03f, -0.04f), size), Black.WithAlpha(0.35f));
    slot.upgradeImg = Art(backing, icon, At({}, size));
    slot.activeCell = Cells(parent, Upgrades::TopLevel(kind), Palette::Amber, cells);
    // The usual sockets are lost on a card's face.
    for (const Ref<Image>& cell : slot.activeCell) cell->node->Parent()->Get<Image>()->colour = Colour::Hex(0x687290);
    return slot;
}

void AddUpgradePanels(const Lobby& lobby) {
    // A panel reaches 22 + 446 = 468 in from its edge, so 600 takes it fully out.
    constexpr Vec2 Away{600, 0};
    const auto upgrade = lobby.managers.Get<Upgrade>();
    for (int car = 0; car < CarCount; ++car) upgrade->carUI[car] = IconsOf(CarStats::Load(car).look);
    upgrade->upgradeSound = SoundOn(upgrade->node, "Sound/upgrade");

    // The clips hide the panels, and the interface toggle what holds them.
    const auto holder = Group(lobby.garage, "Upgrades");
    lobby.managers.Get<Menu>()->partUI.push_back(holder);
    // The left panel comes first, and leaves to the left.
    lobby.garage->GetBelow<SnapScrolling>()->backPanels = {
        SlideAway(AddPanel(holder, upgrade, true), -Away, Clips::UpgradeLeft, Clips::UpgradeLeft2),
        SlideAway(AddPanel(holder, upgrade, false), Away, Clips::UpgradeRight, Clips::UpgradeRight2)};
}

// The group has the right panel's place and the row its usual one, so the copy falls exactly on
// the real row. It isn't stored in `upgrade->rows`, so whatever updates those rows passes it by,
// and its price and cells are set here for good. A tap still opens the weapons' buy window. The
// card is returned, not the group around it.
Ref<Node> AddFreeWeaponsRow(const Lobby& lobby, Ref<Node> layer) {
    const Upgrade::Row copy =
        AddRow(Group(layer, "Panel", PanelPlace(false)), lobby.managers.Get<Upgrade>(), UpgradeKind::Weapons);
    copy.cost->text = "FREE";
    for (const Ref<Image>& cell : copy.inPanel.activeCell) cell->SetEnabled(false);
    return copy.upgAnima->node;
}

/*
 * Builds the strips along the lobby's top and bottom, and the effects for the start of a race. The
 * builders take the managers from the lobby and store in them the labels, nodes and animations
 * that are to change later. They also fill the lobby's own places, such as the plus slots and the
 * bottom slots, for other builders to use. AddRaceStart hangs its wave on the race button, so
 * AddBottomRow has to run first.
 */
#include "Scenes/Lobby/Frame.h"
#include "Scenes/Shell/Covers.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Menu/Map.h"
#include "Scripts/Menu/Menu.h"

using namespace Kit;

namespace {

constexpr float CoinsX = -368, GemsX = -38;

Ref<Label> BarCounter(Ref<Node> bar, std::string_view icon, float x, float width) {
    return Counter(bar, icon, At(Anchor::Top, {x, -12}, {width, 64}));
}

/// Shortens a counter's label, and returns the box that this frees on its right.
Ref<Node> PlusSlot(Ref<Label> counter) {
    constexpr float Width = 48;
    // The label loses 48 of its width and moves left by half of that, 24, so that with a centred
    // pivot its left edge stays put and all the freed room is on the right.
    counter->node->layout->size.x -= Width;
    counter->node->SetLocalPosition(counter->node->LocalPosition() - Vec2(Width / 2, 0));
    return Group(counter->node->Parent(), "Plus", At(Anchor::Right, {2, -2}, {66, 72}));
}

void AddTitle(Ref<Node> bar) {
    Line(bar, Text("lobby.garage"), 50, At(Anchor::TopLeft, {32, -12}, {224, 62}), Anchor::Left, Palette::Cream);
    for (int stripe = 0; stripe < 3; ++stripe) {
        // The stripes start at 266, 294 and 322. Each is 32 wide at a pitch of 28, so neighbours
        // overlap by 4.
        Art(bar, "Ui/Kit/cell", At(Anchor::TopLeft, {266 + 28 * float(stripe), -22}, {32, 42}), Palette::Gold);
    }
}

void AddDoubler(Ref<Node> bar, Ref<Resources> wallet) {
    const auto button = BlankButton(bar, Face::Special, At(Anchor::TopRight, {-226, -6}, {200, 80}),
                                    BIND(wallet, Resources::ShowX2Reward));
    Icon(button.top, "video", At(Anchor::Left, {0, 0}, {54, 54}));
    // The insets stack the two labels: the upper one keeps 22 clear below it, the lower one 38
    // clear above it.
    wallet->x2Text = {Line(button.top, "x2", 38, Fill(58, 0, 0, 22)),
                      Line(button.top, Text("lobby.coins"), 20, Fill(58, 38, 0, 0))};
}

// The button's parent is the layer, not the bar listed in partUI, so hiding the listed nodes does
// not take away the way to bring them back.
void AddInterfaceToggle(Ref<Node> layer, Ref<Menu> menu) {
    const auto face = Art(layer, "Ui/Kit/button-neutral", At(Anchor::TopRight, {-124, -6}, {92, 80}));
    face->takesPointer = true;
    Icon(face->node, "eye", Fill(14, 8, 14, 18));
    menu->isUI = face->node->Add<Toggle>();
    // The mark has the same insets as the eye, so it lies right over it, and it starts hidden.
    menu->isUI->mark = Hide(Icon(face->node, "muted", Fill(14, 8, 14, 18))->node);
    menu->isUI->onTap = {BIND(menu, Menu::DisableUI)};
}

Ref<Node> AddMapButton(Ref<Node> row, Ref<Map> map) {
    const auto button = Panel(row, At(Anchor::BottomRight, {-472, 16}, {420, 154}));
    Tappable(button, BIND(map, Map::OpenMap, true));
    const auto view = Group(button, "View", Fill(17, 16, 17, 22));
    // The picture covers the whole view whatever its proportions, and the mask cuts off what
    // sticks out.
    view->Add<Mask>();
    map->mapImg = Art(view, {}, Fill());
    map->mapImg->fit = Image::Fit::Cover;
    const auto strip = Art(view, {}, Across(Anchor::Bottom, 0, 42), Palette::Dim)->node;
    map->garMapName = Line(strip, "", 30, Fill(8, 0, 8, 0));
    Icon(button, "map", At(Anchor::TopLeft, {20, -8}, {84, 84}));
    return button;
}

}  // namespace

Ref<Node> AddRaceButton(Ref<Node> row, Ref<Menu> menu) {
    const auto button = Art(row, "Lobby/race-button", At(Anchor::BottomRight, {-16, 14}, {450, 170}))->node;
    Tappable(button, BIND(menu, Menu::LoadGame), Click::Silent);
    const auto face = Group(button, "Face");
    Icon(face, "flag", At(Anchor::Left, {30, 6}, {116, 116}));
    Line(face, Text("lobby.race"), 86, Fill(146, 24, 40, 34))->isSlanted = true;
    // Only the icon and the word throb. The art and the tap area belong to the button itself and
    // keep their size.
    Throb(face, 1.04f);
    return button;
}

void AddTopBar(Lobby& lobby) {
    const auto menu = lobby.managers.Get<Menu>();
    const auto wallet = lobby.managers.Get<Resources>();
    const auto bar = Art(lobby.bars, "Ui/Kit/top-bar", Across(Anchor::Top, 0, Lobby::TopBarHeight))->node;
    menu->partUI.push_back(bar);
    AddTitle(bar);
    wallet->playerMoneyGar = BarCounter(bar, "coin", CoinsX, 320);
    // PlusSlot needs the finished label, so each counter is made before its slot.
    lobby.coinPlusSlot = PlusSlot(wallet->playerMoneyGar);
    wallet->playerGemGar = BarCounter(bar, "gem", GemsX, 260);
    lobby.gemPlusSlot = PlusSlot(wallet->playerGemGar);
    wallet->playerFuelGar = BarCounter(bar, "fuel", 200, 140);
    // The sign for unlimited fuel is a small one in a tall line.
    wallet->playerFuelGar->size = 72;
    wallet->playerFuelGar->node->layout->size += Vec2(16, 50);
    lobby.score = BarCounter(bar, "star", 410, 204);
    AddDoubler(bar, wallet);
    IconButton(bar, Face::Neutral, "gear", At(Anchor::TopRight, {-22, -6}, {92, 80}),
               BIND(menu, Menu::OpenSettings, true));
    AddInterfaceToggle(lobby.bars, menu);
}

void AddBottomRow(Lobby& lobby) {
    constexpr float TilePitch = 156, TileWidth = 148, ChampionshipWidth = 218, Drop = -Lobby::BottomRowHeight - 40;
    const auto menu = lobby.managers.Get<Menu>();
    const auto row = Group(lobby.bars, "BottomRow");
    menu->partUI.push_back(row);
    menu->downPanel = Animate(row);
    // The row leaves by its own height and 40 more, in 0.2 s, and comes back from the same depth
    // in 0.25 s. Both clips must use the same Drop, or the row would jump between them.
    menu->downPanel->Define(Clips::DownPanelHide).Y(row, {{0, 0}, {0.2f, Drop, Ease::In}});
    menu->downPanel->Define(Clips::DownPanelShow).Y(row, {{0, Drop}, {0.25f, 0, Ease::Out}});

    for (size_t slot = 0; slot < lobby.bottomSlots.size(); ++slot) {
        const float width = BottomSlot(slot) == BottomSlot::Championship ? ChampionshipWidth : TileWidth;
        // Slot 2 starts at 23 + 2 * 156 = 335. A common tile of 148 leaves a gap of 8, while the
        // championship's 218 reaches 62 beyond the pitch, so it only fits at the end of the tiles.
        lobby.bottomSlots[slot] =
            Group(row, "Slot", At(Anchor::BottomLeft, {23 + TilePitch * float(slot), 16}, {width, 152}));
    }
    lobby.mapButton = AddMapButton(row, lobby.managers.Get<Map>());
    lobby.raceButton = AddRaceButton(row, menu);
}

void AddRaceStart(const Lobby& lobby) {
    const auto menu = lobby.managers.Get<Menu>();
    const auto wave = Art(lobby.raceButton, "Effects/shockwave", At({}, {400, 400}), Palette::Gold)->node;
    wave->opacity = 0;
    menu->goStart = Animate(wave);
    // From 400 units the wave grows from 200 to 1600 across in 0.4 s while it fades. Its opacity
    // of 0 above keeps it unseen until then.
    menu->goStart->Define().Scale(wave, {{0, 0.5f}, {0.4f, 4, Ease::Out}}).Opacity(wave, {{0, 1}, {0.4f, 0}});

    const auto cover = menu->startLock = Hide(Cover(lobby.covers, "StartLock")->node);
    const auto door = Shell::Shutter(cover);
    // The clip itself turns the hidden cover on at 0 s, and the door then travels to its closed
    // place from 0.1 s to 0.5 s.
    Animate(cover)
        ->Define(Clips::Lock)
        .Active(cover, 0, true)
        .Y(door, {{0.1f, Shell::ShutterTravel}, {0.5f, 0, Ease::Out}});
}

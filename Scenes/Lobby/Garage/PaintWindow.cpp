/*
 * Builds the tray of paints that rises from the bottom of the lobby, with buttons to cancel or
 * apply. CarColors holds the swatches and handles the choice, while the menu opens and closes the
 * tray. Each swatch sends its position on the shelf when tapped.
 */
#include "Scenes/Lobby/Garage/Catalogue.h"
#include "Scenes/Lobby/Garage/Pieces.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Menu/Garage/CarColors.h"
#include "Scripts/Menu/Menu.h"

using namespace Kit;

namespace {

CarColors::ColorSlot AddSwatch(Ref<Node> shelf, Ref<CarColors> colors, int position) {
    constexpr float Pitch = 148;
    // Centres the row on the shelf. With 10 paints the first would stand at 148 * -4.5 = -666 and
    // the last at 666.
    const auto tile = Card(shelf, At({Pitch * (float(position) - (PaintCount - 1) / 2.f), 3}, {138, 138}));
    Tappable(tile, BIND(colors, CarColors::SelectColor, position), Click::Silent);
    CarColors::ColorSlot slot{.colBut = Art(tile, {}, Fill(10))};
    // The frame reaches 5 beyond the tile, and neighbouring tiles are 148 - 138 = 10 apart, so it
    // just fits. The tick is its child and appears with it.
    slot.selectBut = Hide(Art(tile, "Ui/Kit/frame", Fill(-5), Palette::Gold)->node);
    Icon(slot.selectBut, "check", At(Anchor::TopRight, {8, 12}, {56, 56}));
    slot.adIcon = Hide(Icon(tile, "video", Fill(30))->node);
    Throb(slot.adIcon, 1.12f);
    return slot;
}

}  // namespace

void AddPaintWindow(const Lobby& lobby) {
    constexpr float Away = -260, SlideTime = 0.25f;
    const auto menu = lobby.managers.Get<Menu>();
    const auto colors = lobby.managers.Get<CarColors>();
    colors->click = SoundOn(colors->node, "Sound/paint");
    for (int colour = 0; colour < PaintCount; ++colour) colors->colorButtons[colour] = PaintSprite(colour);

    // Added before the paint window, so that it lies behind the tray.
    menu->colorLock = Hide(Cover(lobby.windows, "ColorLock")->node);
    menu->paintWin = Group(lobby.windows, "paintWin");
    const auto tray = Hide(Group(menu->paintWin, "Tray"));
    const auto shelf = Panel(tray, At(Anchor::Bottom, {0, 4}, {1548, 192}));
    for (int position = 0; position < PaintCount; ++position) {
        colors->colorSlot[position] = AddSwatch(shelf, colors, position);
    }
    // The animation sits on the outer node, which stays active, because the clips switch the tray
    // itself on and off.
    const auto animation = Animate(menu->paintWin);
    // The tray waits out of sight for 0.15 seconds and arrives at 0.4. The shelf's top is 4 + 192
    // = 196 above the edge, so a drop of 260 hides it.
    animation->Define(Clips::ShowPaintWin)
        .Active(tray, 0, true)
        .Y(tray, {{0.15f, Away}, {0.15f + SlideTime, 0, Ease::Out}});
    animation->Define(Clips::HidePaintWin)
        .Y(tray, {{0, 0}, {SlideTime, Away, Ease::In}})
        .Active(tray, SlideTime, false);

    menu->paintControl = Hide(Group(tray, "PaintControl"));
    // A side of -1 or 1 mirrors the button about the middle. At 212 it clears the shelf, which
    // ends at 196.
    const auto beside = [](float side) { return At(Anchor::Bottom, {side * 590, 212}, {366, 112}); };
    IconTextButton(menu->paintControl, Face::Race, "close", Text("garage.cancel"), beside(-1),
                   BIND(menu, Menu::OpenPaint, false));
    IconTextButton(menu->paintControl, Face::Buy, "paint", Text("garage.apply"), beside(1),
                   BIND(colors, CarColors::AplyColor));
}

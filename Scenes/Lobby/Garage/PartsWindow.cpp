/*
 * Builds the window where parts are fitted to a car: a strip with the set chooser, the sockets and
 * the coins, and below it the places for the cards. ModDetails is the hub, holding the sockets,
 * the card templates and the sounds, and most buttons call it. Its frame sprites must be filled
 * before the card templates are made, since each template takes a copy of its frame.
 */
#include "Scenes/Lobby/Garage/Catalogue.h"
#include "Scenes/Lobby/Garage/Pieces.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Menu/Garage/ModDetails.h"
#include "Scripts/Menu/Menu.h"

using namespace Kit;

namespace {

// The chooser is packed from the left with gaps of 6: an arrow to 90, the well from 96 to 366, and
// the other arrow from 372.
void AddSetChooser(Ref<Node> strip, Ref<ModDetails> workshop) {
    const auto well = Well(strip, At(Anchor::Left, {96, 0}, {270, 84}));
    Line(well, Text("workshop.set"), 36, Fill(24, 6, 84, 10), Anchor::Centre, Palette::Cream);
    workshop->setNumber = Heading(well, 1, 54, At(Anchor::Right, {-26, 2}, {56, 66}));
    IconButton(strip, Face::Select, "left", At(Anchor::Left, {4, -2}, {86, 92}), BIND(workshop, ModDetails::LeftSet));
    IconButton(strip, Face::Select, "right", At(Anchor::Left, {372, -2}, {86, 92}),
               BIND(workshop, ModDetails::RightSet));
}

// Position 2 stands in the middle, so position 0 is at 136 * -2 = -272.
void AddPosition(Ref<Node> strip, Ref<ModDetails> workshop, int position) {
    const auto socket = Well(strip, At({136 * float(position - 2), 0}, {122, 122}));
    const auto vacancy = Icon(socket, "parts", Fill(30));
    vacancy->colour = Colour::Grey(0.5f, 0.35f);
    // Positions from FewPositions on can be locked, and their arrays count from the first of them.
    // If FewPositions were 3, position 4 would use entry 1.
    if (const int extra = position - ModDetails::FewPositions; extra >= 0) {
        workshop->slotAccess[extra] = vacancy->node;
        const auto lock = workshop->slotLock[extra] = Group(socket, "Lock");
        Icon(lock, "lock", At(Anchor::Top, {0, -10}, {48, 48}));
        Paragraph(lock, Text("workshop.opens"), 20, Fill(10, 58, 10, 12));
    }

    // A reference, so the lines below fill the workshop's own entry. The node starts hidden, which
    // leaves the empty socket to be seen, and a tap on it when shown takes the part out.
    ModDetails::SlotEquip& icon = workshop->slotEquip[position];
    icon.slot = Art(socket, {}, Fill());
    icon.node = Hide(icon.slot->node);
    icon.shadowMod = Art(icon.node, {}, At({3, -4}, {92, 92}), Black.WithAlpha(0.35f));
    icon.iconMod = Art(icon.node, {}, At({}, {92, 92}));
    Tappable(icon.node, BIND(workshop, ModDetails::UnEquipBild, position), Click::Silent);
    Pulse(icon.node);
}

void AddCardPlaces(Ref<Node> body, Ref<ModDetails> workshop) {
    constexpr int Columns = 5;
    constexpr Vec2 Pitch = PartCardSize + Vec2(8);
    workshop->details = Group(body, "Cards", Across(Anchor::Bottom, -8, 2 * Pitch.y));
    // One source serves all the cards.
    const auto refusal = SoundOn(workshop->node, "Sound/denied");
    // Only templates and positions are stored here. Types count from 0 and ids from 1, hence the +
    // 1.
    for (int type = 0; type < PartCount; ++type) {
        workshop->detailsList[type] = PartCard(type + 1, workshop->instBut[ModDetails::FrameClass(type + 1)], refusal);
        workshop->modDets[type] = PartSprite(type + 1);
        // Two rows of five about the centre, with a pitch of 354 by 342: type 0 goes to (-708,
        // 171) and type 7 to (0, -171). There is room for ten, as type 10 would land on type 5.
        workshop->cardPlaces[type] = Pitch * Vec2(type % Columns - Columns / 2, type < Columns ? 0.5f : -0.5f);
    }
}

}  // namespace

void AddPartsWindow(const Lobby& lobby) {
    const auto menu = lobby.managers.Get<Menu>();
    const auto workshop = lobby.managers.Get<ModDetails>();
    // It starts without a clip because three different ones are kept beside it.
    workshop->audioSource = SoundOn(workshop->node, {});
    workshop->fitClip = "Sound/equip";
    workshop->removeClip = "Sound/unequip";
    workshop->levelUpClip = "Sound/level-up";
    // In the order of FrameClass, the same as the colours in PartColour.
    workshop->instBut = {"Lobby/PartFrames/common", "Lobby/PartFrames/rare", "Lobby/PartFrames/epic",
                         "Lobby/PartFrames/legendary"};

    const Window window = MakeWindow(lobby.windows, "detailsWin", Text("garage.parts"), {1836, 944});
    // Opening this clip leads on to the window's usual one.
    window.animation->Define(Clips::ShowDetails).Then(Clips::ShowWin);
    CloseButton(window, BIND(menu, Menu::OpenDetails, false));
    menu->detailsWin = window.node;

    const auto strip = Group(window.body, "Set", Across(Anchor::Top, 0, 126));
    AddSetChooser(strip, workshop);
    for (int position = 0; position < ModDetails::MostPositions; ++position) AddPosition(strip, workshop, position);
    workshop->coinCount = Counter(strip, "coin", At(Anchor::Right, {-8, 0}, {330, 76}));
    AddCardPlaces(window.body, workshop);
}

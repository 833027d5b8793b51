/*
 * Assembles the garage: the managers are linked first, then the carousel, the panels, the buttons
 * and the windows are added. The builders share no variables; they find one another's work through
 * the lobby's managers and the SnapScrolling below the garage node. That makes the order of calls
 * in AddGarage part of the design. SlideAway and SoundOn are helpers for the other builders too.
 */
#include "Scenes/Lobby/Garage/Garage.h"

#include "Scenes/Lobby/Garage/Pieces.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Menu/Garage/CarColors.h"
#include "Scripts/Menu/Garage/ModDetails.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Garage/StartBooster.h"
#include "Scripts/Menu/Menu.h"

using namespace Kit;

namespace {

// The managers share one SaveLoadManager, and the menu and the records share one ModDetails, so a
// change made through either is seen by both.
void WireManagers(const Lobby& lobby) {
    const auto records = lobby.managers.Get<SaveLoadManager>();
    const auto menu = lobby.managers.Get<Menu>();
    lobby.managers.Get<StartBooster>();
    lobby.managers.Get<Upgrade>()->saveLoadManager = records;
    menu->carColors = lobby.managers.Get<CarColors>();
    menu->carColors->saveLoadManager = records;
    menu->modDetails = records->modDetails = lobby.managers.Get<ModDetails>();
    menu->modDetails->saveLoadManager = records;
}

// A button's name serves three times: for its node, its icon and its text key, as in "paint" and
// "garage.paint". The holder is returned, and not the button, so that the slide moves everything
// in the slot.
void AddCarSetButtons(const Lobby& lobby) {
    const auto menu = lobby.managers.Get<Menu>();
    const auto add = [&](BottomSlot slot, const char* name, Binding open, Menu::Badge badge) {
        const auto holder = Group(lobby.Slot(slot), name);
        const auto button = TileButton(holder, Face::Neutral, name, Text(std::string("garage.") + name), Fill(), open);
        menu->notify[badge] = Hide(Badge(button.node));
        return holder;
    };
    const auto paint = add(BottomSlot::Paint, "paint", BIND(menu, Menu::OpenPaint, true), Menu::PaintBadge);
    const auto parts = add(BottomSlot::Parts, "parts", BIND(menu, Menu::OpenDetails, true), Menu::PartBadge);
    constexpr Vec2 Drop{0, -220};
    // Finds the component that AddCarousel put below the garage node, so this must run after it.
    lobby.garage->GetBelow<SnapScrolling>()->carSets = {SlideAway(paint, Drop, Clips::CarSetPaint, Clips::CarSetPaint2),
                                                        SlideAway(parts, Drop, Clips::CarSetDet, Clips::CarSetDet2)};
}

}  // namespace

// The resting position is read now, so the node must stand in its final place before this call.
// From a rest of (0, 0), a distance of (0, -220) takes it down 220 and hides it at 0.22 seconds.
Ref<Animation> SlideAway(Ref<Node> node, Vec2 distance, std::string_view awayClip, std::string_view backClip) {
    constexpr float AwayTime = 0.22f, BackTime = 0.3f;
    const Vec2 rest = node->LocalPosition();
    // The node is hidden and its animation must go on, so that lives beside it.
    const auto animation = Animate(node->Parent()->AddChild("Slide"));
    animation->Define(awayClip)
        .Position(node, {{0, rest}, {AwayTime, rest + distance, Ease::In}})
        .Active(node, AwayTime, false);
    // The node is shown before it moves, since it was left hidden at the far end.
    animation->Define(backClip)
        .Active(node, 0, true)
        .Position(node, {{0, rest + distance}, {BackTime, rest, Ease::Out}});
    return animation;
}

Ref<AudioSource> SoundOn(Ref<Node> node, AudioClip clip) { return node->AddChild("Sound")->Add<AudioSource>(clip); }

void AddGarage(const Lobby& lobby) {
    WireManagers(lobby);
    // Comes before the upgrade panels and the set buttons, which hand their animations to the
    // carousel.
    AddCarousel(lobby);
    AddCarInfo(lobby);
    AddUpgradePanels(lobby);
    AddCarSetButtons(lobby);
    // The lessons lie below the buy window, which one of them leads to.
    AddLessons(lobby);
    AddBuyWindow(lobby);
    AddPaintWindow(lobby);
    AddPartsWindow(lobby);
}

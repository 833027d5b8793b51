/*
 * Builds two notices that leave by themselves: a new chest that flies into the loot button, and a
 * panel with bonus coins and gems. The chest's timeline plays whenever its popup node is shown,
 * while the bonus has a clip that Resources keeps and can play on demand. Both take their length
 * from LootBox::PopupTime.
 */
#include "Scenes/Lobby/Rewards/Rewards.h"
#include "Scenes/Lobby/Rewards/Showpieces.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Menu/Rewards/LootBox.h"

using namespace Kit;

// Neither of the two takes pointers: the player can go on at once.

namespace {

/// The chest springs up, shines, and flies into the loot button.
void AddNewBox(const Lobby& lobby) {
    // The last 0.35 of the popup's time is kept for the flight into the button and the fading of
    // the scenery.
    constexpr float LeaveTime = LootBox::PopupTime - 0.35f, End = LootBox::PopupTime;
    constexpr Vec2 Rest{0, 90};
    const auto lootBox = lobby.managers.Get<LootBox>();
    const auto popup = Hide(Group(lobby.popups, "newLootA"));

    const auto scenery = Group(popup, "Scenery");
    Art(scenery, {}, Fill(), Palette::Dim);
    Radiance(scenery, Palette::Gold, At(Rest, {1100, 1100}), 10);
    Twinkles(scenery, Rest, {700, 500}, Palette::Gold);
    const auto title = Heading(scenery, Text("loot.newBox"), 96, At({0, 390}, {1300, 130}))->node;

    // The chest hangs on a node in the loot button, so shrinking that node draws it in.
    const auto anchor = Group(popup, "Anchor", At({}, {}));
    // The picture starts blank. The closed chest of each slot is stored in newLoots below, ready
    // to be put in.
    lootBox->newLoot = Art(anchor, {}, At(Rest, {480, 448}));
    const auto chest = lootBox->newLoot->node;
    // Runs at the start of each showing, so it follows the button's current position. The anchor
    // moves first, because the second step reads its new local position. With the anchor at (600,
    // -450) the chest gets (-600, 540) and still appears at Rest; shrinking the anchor to 0.05
    // cuts that offset to (-30, 27) and pulls the chest into the button.
    const auto aim = [=, button = lobby.Slot(BottomSlot::Loot)] {
        anchor->SetPosition(button->Position());
        chest->SetLocalPosition(Rest - anchor->LocalPosition());
    };

    Animate(popup)->playsOnShow = true;
    Animate(popup)
        ->Define()
        .Opacity(scenery, {{0, 0}, {0.2f, 1}, {LeaveTime, 1}, {End, 0}})
        .Scale(title, {{0.15f, 0}, {0.45f, 1, Ease::Back}})
        .Scale(anchor, {{LeaveTime, 1}, {End, 0.05f, Ease::In}})
        .Scale(chest, {{0, 0}, {0.4f, 1, Ease::Back}})
        .Angle(chest, {{0.5f, 0}, {0.6f, 6}, {0.72f, -6}, {0.84f, 4}, {0.95f, 0}})
        .Event(0, aim)
        .Event(0.1f, [=] { lootBox->PlaySound("Sound/level-up"); });

    lootBox->newLootA = popup;
    for (int slot = 0; slot < LootBox::SlotCount; ++slot)
        lootBox->newLoots[slot] = ChestLook::Of(ChestKind(slot)).closed;
}

void AddPremiumBonus(const Lobby& lobby) {
    constexpr float ShowTime = LootBox::PopupTime;
    const auto wallet = lobby.managers.Get<Resources>();
    const auto lootBox = lobby.managers.Get<LootBox>();
    // The holder stays active and carries the animation, so the clip can run while the panel
    // inside is hidden.
    const auto holder = Group(lobby.popups, "premiumPlus", At({0, -250}, {680, 200}));
    const auto panel = Hide(Art(holder, "Ui/Kit/panel", Fill())->node);
    TitlePlate(panel, Text("loot.bonus"), 440)->size = 36;
    wallet->coinPlus = Counter(panel, "coin", At({-138, -26}, {250, 76}));
    wallet->gemPlus = Counter(panel, "gem", At({160, -26}, {250, 76}));

    wallet->premiumPlus = Animate(holder);
    // The clip switches the panel on at the start and off at ShowTime, when it has already faded
    // out, so it can be played again from the same state.
    wallet->premiumPlus->Define()
        .Active(panel, 0, true)
        .Scale(panel, {{0.15f, 0}, {0.45f, 1, Ease::Back}})
        .Opacity(panel, {{ShowTime - 0.15f, 1}, {ShowTime, 0}})
        .Event(0.4f, [=] { lootBox->PlaySound("Sound/gems"); })
        .Active(panel, ShowTime, false);
}

}  // namespace

void AddNewBoxPopup(const Lobby& lobby) {
    AddNewBox(lobby);
    AddPremiumBonus(lobby);
}

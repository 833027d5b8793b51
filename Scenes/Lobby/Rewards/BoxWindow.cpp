/*
 * Lays out the loot box window with one slot per chest. A slot's card carries three looks stacked
 * on each other (empty, waiting and ready) and has an info panel over it; AddSlot builds them and
 * stores the handles by slot index in LootBox and LootInfo. Just the empty look starts visible.
 * Wait times and skip prices are read while the window is built, so the managers must have been
 * given them beforehand.
 */
#include <fmt/format.h>

#include "Scenes/Lobby/Rewards/Rewards.h"
#include "Scenes/Lobby/Rewards/Showpieces.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Menu/Rewards/LootInfo.h"
#include "Scripts/Menu/Rewards/TimerManager.h"

using namespace Kit;

namespace {

constexpr Vec2 SlotSize{384, 720};
// The pitch is 12 more than the slot's width of 384, which leaves that gap between neighbours.
constexpr float SlotPitch = 396, ButtonHeight = 94, Margin = 18;

/// The rows of buttons count from the slot's foot.
Place ButtonRow(int row) { return Across(Anchor::Bottom, 14 + float(row) * (ButtonHeight + 2), ButtonHeight, Margin); }

void AddName(Ref<Node> card, const ChestLook& look) {
    Line(card, look.name, 40, Across(Anchor::Top, -12, 58, Margin), Anchor::Centre, look.light);
}

Ref<Node> EmptyLook(Ref<Node> card, Ref<LootInfo> info, int slot) {
    const auto node = Group(card, "Empty");
    Paragraph(node, Text("loot.empty"), 32, Across(Anchor::Bottom, 120, 160, 34))->colour = Palette::Steel;
    IconTextButton(node, Face::Neutral, "info", Text("loot.contents"), ButtonRow(0),
                   BIND(info, LootInfo::OpenInfo, slot), Click::Silent)
        .label->size = 34;
    return node;
}

Ref<Node> WaitingLook(Ref<Node> card, Ref<LootBox> lootBox, int slot) {
    const auto node = Group(card, "Waiting");
    // The counter gets no time here; LootBox keeps the label so that the text can be written
    // later.
    lootBox->timerBox[slot] = Counter(node, "clock", At(Anchor::Bottom, {10, 216}, {320, 68}));
    lootBox->timerBox[slot]->size = 35;
    // The price is read from lootCost at this moment, so WireManagers must have filled it before
    // the window is built.
    lootBox->gemCost[slot] = ButtonPlate(node, "Ui/Kit/button-buy", "gem", lootBox->lootCost[slot], ButtonRow(1));
    IconTextButton(node, Face::Special, "video", Text("loot.skip"), ButtonRow(0),
                   BIND(lootBox, LootBox::OpenAdFree, slot))
        .label->size = 38;
    return node;
}

Ref<Node> ReadyLook(Ref<Node> card, const ChestLook& look) {
    const auto node = Group(card, "Ready");
    Art(node, "Ui/Kit/frame", Fill(-3, -3, -3, 1), look.light);
    Twinkles(node, {0, 100}, {300, 260}, look.light);
    Heading(node, Text("loot.ready"), 58, Across(Anchor::Bottom, 170, 90, Margin));
    const auto button = Group(node, "Open", Across(Anchor::Bottom, 26, 124, Margin + 8));
    ButtonPlate(button, "Ui/Kit/button-select", "loot", Text("loot.open"), Fill());
    Throb(button, 1.05f);
    // The sound plays whenever this look is shown. AddSlot also hands the source to Settings,
    // which is why it has to exist by the time this method returns.
    node->Add<AudioSource>("Sound/star", 0.6f)->playsOnShow = true;
    return node;
}

Ref<Node> InfoPanel(Ref<Node> slotNode, Ref<LootInfo> info, int slot, int wait) {
    const ChestParams& chest = ChestParams::Of(ChestKind(slot));
    const ChestLook look = ChestLook::Of(chest.typeChest);
    const auto panel = Hide(Card(slotNode, Fill()));
    // The panel covers the whole slot, so it takes the pointer itself. Otherwise a tap on it could
    // reach the card beneath, which calls OpenLootBox.
    panel->Get<Image>()->takesPointer = true;
    AddName(panel, look);

    // Rows run downwards from the top, 116 high with a gap of 12: row 0 is at -84 and row 3 at
    // -468.
    const auto row = [](int index) { return Across(Anchor::Top, -84 - 128 * float(index), 116, Margin); };
    // The upper end is one less than one and a half times the base amount: 100 is shown as "100 -
    // 149".
    Fact(panel, "coin", Text("shop.coins"), fmt::format("{} - {}", chest.money, chest.money * 3 / 2 - 1), row(0));
    Fact(panel, "cards", Text("loot.items"), fmt::format("x{}", chest.iterEnd), row(1));
    Fact(panel, "paint", Text("loot.colourChance"), "25%", row(2));
    // The wait is in seconds and is shown in whole minutes, so 5400 becomes "1:30:00".
    Fact(panel, "clock", Text("loot.wait"), fmt::format("{}:{:02}:00", wait / 3600, wait / 60 % 60), row(3));
    TextButton(panel, Face::Neutral, "OK", ButtonRow(0), BIND(info, LootInfo::CloseLocalInfo, slot), Click::Silent);

    Animate(panel)->playsOnShow = true;
    Animate(panel)->Define().Stretch(panel, {{0, {0.6f, 1}}, {0.2f, {1, 1}, Ease::Back}});
    return panel;
}

void AddSlot(const Lobby& lobby, Ref<Node> body, int slot) {
    const auto lootBox = lobby.managers.Get<LootBox>();
    const auto info = lobby.managers.Get<LootInfo>();
    const ChestLook look = ChestLook::Of(ChestKind(slot));

    // Slots are centred on the body for four of them: slot 0 stands at -594 and slot 3 at 594.
    const auto node = Group(body, "Slot", At({SlotPitch * (float(slot) - 1.5f), 0}, SlotSize));
    const auto card = Card(node, Fill());
    Tappable(card, BIND(lootBox, LootBox::OpenLootBox, slot), Click::Silent);
    AddName(card, look);
    const auto showcase = Showcase(card, look.light, Across(Anchor::Top, -74, 350, Margin));
    lootBox->boxImg[slot] = Art(showcase, look.closed, At({0, 12}, {324, 302}));

    // The three looks share one card, so at most one of them should be active at a time. The empty
    // look is left on as the starting state.
    lootBox->emptyLoot[slot] = EmptyLook(card, info, slot);
    lootBox->timerLoot[slot] = Hide(WaitingLook(card, lootBox, slot));
    lootBox->readyLoot[slot] = Hide(ReadyLook(card, look));
    lobby.managers.Get<Settings>()->chests.push_back(lootBox->readyLoot[slot]->Get<AudioSource>());
    // The panel hangs on the slot's node and not on the card, and is added after the card so that
    // it lies over it.
    info->infoPanel[slot] = InfoPanel(node, info, slot, lobby.managers.Get<TimerManager>()->fullTime[slot]);
}

}  // namespace

void AddBoxWindow(const Lobby& lobby) {
    const auto lootBox = lobby.managers.Get<LootBox>();
    const Window window = MakeWindow(lobby.windows, "boxWin", Text("loot.title"), {1660, 860});
    window.animation->Define(Clips::BDWShow).Then(Clips::ShowWin);
    window.animation->Define(Clips::BDWHide).Then(Clips::HideWin);
    for (int slot = 0; slot < LootBox::SlotCount; ++slot) AddSlot(lobby, window.body, slot);
    CloseButton(window, BIND(lootBox, LootBox::ShowBDW, false));
    lootBox->boxWin = window.node;
}

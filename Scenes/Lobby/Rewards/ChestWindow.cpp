/*
 * Builds the full panel on which a chest falls, bursts and deals out its loot. Most parts start
 * hidden and carry an animation that plays on show, so the sequence is driven by activating nodes
 * that are stored in LootBox. There is a chest model for each kind, but a single set of cards,
 * dealt by a different clip for each kind. A separate offer and holder serve the one extra card,
 * and a button ends the scene.
 */
#include "Scenes/Lobby/Rewards/LootCard.h"
#include "Scenes/Lobby/Rewards/Rewards.h"
#include "Scenes/Lobby/Rewards/Showpieces.h"
#include "Scripts/Menu/Rewards/LootBox.h"

using namespace Kit;

namespace {

/// Where the chest stands, and where its loot comes out.
constexpr Vec2 Floor{0, -440}, Mouth{0, -250};
// CardRowY is measured in the panel's space, as Mouth is. AddCards converts it, because the cards
// sit under a scaled node.
constexpr float CardScale = 1.2f, CardRowY = 200, DealInterval = 0.3f;
/// The chest lands, slams down again after a leap, and bursts.
constexpr float Landing = 0.22f, Slam = 0.8f, Burst = 1.1f;

// The puffs don't start by themselves in ChestModel's timeline: it plays this one emitter twice,
// at Landing and at Slam.
Ref<Particles> Dust(Ref<Node> parent) {
    return parent->AddChild("Dust", Floor + Vec2(0, 30))
        ->Add<Particles>(ParticleStyle{.sprites = {"Effects/puff"},
                                       .burst = 22,
                                       .life = {0.4f, 0.8f},
                                       .speed = {200, 800},
                                       .size = {70, 140},
                                       .angle = {0, 360},
                                       .cone = 100,
                                       .area = {380, 20},
                                       .drag = 4,
                                       .growth = 1.7f,
                                       .first = Palette::Cream.WithAlpha(0.55f),
                                       .last = Palette::Cream.WithAlpha(0),
                                       .followsNode = true});
}

/// A chest that falls, rattles, leaps and bursts open whenever it is shown.
Ref<Node> ChestModel(Ref<Node> panel, ChestKind kind, Ref<LootBox> lootBox) {
    const ChestLook look = ChestLook::Of(kind);
    const auto model = Hide(Group(panel, "Chest"));
    const auto radiance = Radiance(model, look.light, At(Mouth, {2200, 2200}), 30);
    const auto platform = Art(model, "Lobby/platform", At(Floor + Vec2(0, 8), {760, 122}))->node;
    const auto twinkles = Twinkles(model, {0, 40}, {1700, 800}, look.light)->node;
    const auto title = Line(model, look.name, 72, At({0, 478}, {1200, 96}), Anchor::Centre, look.light)->node;
    const auto dust = Dust(model);

    // The chest's pictures hang on a node at floor level, so stretching and turning that node
    // pivots the chest about its base and not its middle.
    const auto foot = model->AddChild("Foot", Floor);
    // The closed and open pictures share one place, so swapping them doesn't move the chest.
    // Centred at 204 and 448 high, they reach 20 below the foot.
    const Place standing = At({0, 204}, {480, 448});
    const auto closed = Art(foot, look.closed, standing)->node;
    const auto open = Art(foot, look.open, standing)->node;
    const auto ring = Art(model, "Effects/ring", At(Mouth, {400, 400}), look.light)->node;
    // Higher kinds throw out more: kind 0 gives 18 and kind 2 gives 42.
    const auto treasure =
        Fountain(model, Mouth, {IconSprite("coin"), IconSprite("coin"), IconSprite("star")}, 18 + 12 * int(kind), 1900);
    // The negative margin lets the flash run past the panel's edges.
    const auto flash = Art(model, {}, Fill(-200), Palette::Cream)->node;

    Animate(model)->playsOnShow = true;
    // One timeline drives everything. The foot drops to the floor by Landing, rests, leaps 190 up
    // at 0.7 and is down again at Slam; the squashes at 0.27 and 0.85 answer the two impacts. At
    // Burst the Jump keys swap the closed picture for the open one at once, while ring and flash
    // draw the eye. Many keys are plain numbers that don't follow Landing, Slam or Burst, so
    // changing one of those constants means moving the neighbouring keys by hand, and keeping each
    // track in time order.
    Animate(model)
        ->Define()
        .Y(foot, {{0, 800},
                  {Landing, Floor.y, Ease::In},
                  {0.54f, Floor.y},
                  {0.7f, Floor.y + 190, Ease::Out},
                  {Slam, Floor.y, Ease::In}})
        .Stretch(foot, {{0, {0.9f, 1.15f}},
                        {Landing, {0.9f, 1.15f}},
                        {0.27f, {1.16f, 0.82f}},
                        {0.36f, {1, 1}},
                        {0.54f, {1.08f, 0.9f}},
                        {0.62f, {0.92f, 1.12f}},
                        {Slam, {1, 1}},
                        {0.85f, {1.24f, 0.74f}},
                        {Burst - 0.02f, {1.16f, 1.16f}},
                        {Burst + 0.06f, {0.94f, 1.24f}},
                        {Burst + 0.35f, {1, 1}, Ease::Back}})
        .Angle(foot, {{0.3f, 0},
                      {0.35f, 7},
                      {0.41f, -7},
                      {0.47f, 6},
                      {0.53f, -5},
                      {0.68f, 9},
                      {Slam, 0},
                      {0.9f, -4},
                      {0.94f, 4},
                      {0.98f, -5},
                      {1.02f, 5},
                      {1.06f, -5},
                      {Burst, 0}})
        .Y(platform, {{Slam, Floor.y + 8}, {0.85f, Floor.y - 10}, {1, Floor.y + 8, Ease::Back}})
        .Opacity(closed, {{0, 1}, {Burst, 0, Ease::Jump}})
        .Opacity(open, {{0, 0}, {Burst, 1, Ease::Jump}})
        .Scale(radiance, {{0, 0.25f}, {Burst, 0.45f}, {Burst + 0.3f, 1, Ease::Out}})
        .Opacity(twinkles, {{Burst, 0}, {Burst + 0.3f, 1}})
        .Scale(title, {{Landing, 0}, {0.5f, 1, Ease::Back}})
        .Scale(ring, {{Burst, 0.3f}, {Burst + 0.5f, 6, Ease::Out}})
        .Opacity(ring, {{0, 0}, {Burst, 1, Ease::Jump}, {Burst + 0.5f, 0}})
        .Opacity(flash, {{0, 0}, {Burst, 0.55f, Ease::Jump}, {Burst + 0.25f, 0, Ease::Out}})
        .Event(Landing,
               [=] {
                   dust->Play();
                   lootBox->PlaySound("Sound/chest-shake");
               })
        .Event(Slam, [=] { dust->Play(); })
        .Event(Burst, [=] {
            treasure->Play();
            lootBox->PlaySound("Sound/chest-open");
        });
    return model;
}

/// The item cards and the coin card come out of the chest one after another.
void AddCards(Ref<Node> panel, Ref<LootBox> lootBox, const std::shared_ptr<const LootLooks>& looks) {
    const auto cards = Hide(panel->AddChild("lootBoxMods", Mouth));
    cards->SetLocalScale(CardScale);
    const auto addCard = [&] {
        // The target is divided by the scale since it is local to the scaled node: (200 + 250) /
        // 1.2 = 375, which appears as 450 above the mouth, at 200 in the panel.
        return LootCard(cards->AddChild("Holder"), {0, (CardRowY - Mouth.y) / CardScale}, looks, lootBox);
    };
    // The order of creation matters. The item cards become the first children and the coin card
    // the last, and the deal clips below find them by child index.
    for (auto& slot : lootBox->lootSlots) slot = addCard();
    lootBox->coinSlot = addCard();
    // The pitch of 284 is in the cards' own units, before CardScale is applied.
    lootBox->cardPitch = LootCardSize.x + 24;
    lootBox->lootBoxMods = cards;

    for (const ChestKind kind : {ChestKind::Ordinary, ChestKind::Rarity, ChestKind::Legendary}) {
        const ChestParams& chest = ChestParams::Of(kind);
        Clip& deal = Animate(cards)->Define(chest.anima);
        // Every card is switched off first, so none is left over from an earlier, larger deal, and
        // each holder plays its arrival again when it is switched back on.
        for (int card = 0; card < cards->ChildCount(); ++card) deal.Active(cards->Child(card), 0, false);
        // The loop includes iterEnd because the final turn deals the coin card. With iterEnd at 3,
        // children 0, 1 and 2 appear at 0.02, 0.32 and 0.62, and the coin card at 0.92. iterEnd
        // must not exceed MostItems, or an item turn would reach the coin card or run past the
        // children.
        for (int turn = 0; turn <= chest.iterEnd; ++turn) {
            // The small delay of 0.02 puts the first card after the reset at time 0.
            deal.Active(cards->Child(turn < chest.iterEnd ? turn : LootBox::MostItems),
                        0.02f + DealInterval * float(turn), true);
        }
    }
}

// The node is hidden after its animation is set up, so it springs from half size each time it is
// shown.
Ref<Node> PopUp(Ref<Node> node) {
    Animate(node)->playsOnShow = true;
    Animate(node)->Define().Scale(node, {{0, 0.5f}, {0.25f, 1, Ease::Back}});
    return Hide(node);
}

void AddExtraPart(Ref<Node> panel, Ref<LootBox> lootBox, const std::shared_ptr<const LootLooks>& looks) {
    constexpr Vec2 Spot{-640, -270};
    const auto offer = PopUp(Group(panel, "Offer", At(Spot, {400, 440})));
    const auto card = Art(offer, "Lobby/Goods/card-back", At({0, 50}, LootCardSize * 0.85f))->node;
    card->SetLocalAngle(6);
    Bob(card, {0, 12}, 1.6f);
    IconTextButton(offer, Face::Special, "video", Text("loot.extra"), Across(Anchor::Bottom, 20, 112),
                   BIND(lootBox, LootBox::GetAdditDetail))
        .label->size = 38;

    const auto place = panel->AddChild("Extra", Spot);
    // The scale sits on a parent of the holder because LootCard animates the holder's own scale up
    // to 1 and would overwrite it.
    place->SetLocalScale(CardScale);
    const auto holder = Hide(place->AddChild("Holder"));
    LootCard(holder, {}, looks, lootBox);
    // The offer comes first and the card's holder second; both start hidden at the same spot.
    lootBox->additLoot = {offer, holder};
}

}  // namespace

void AddChestWindow(const Lobby& lobby) {
    const auto lootBox = lobby.managers.Get<LootBox>();
    const auto looks = MakeLootLooks();
    const auto panel = Hide(Cover(lobby.popups, "lootBoxPanel", Colour::Hex(0x171226))->node);
    Art(panel, "Lobby/garage", At({}, {2560, 1440}), Colour::Hex(0x4a4468));
    Animate(panel)->playsOnShow = true;
    Animate(panel)->Define().Opacity(panel, {{0, 0}, {0.15f, 1}});
    lootBox->lootBoxPanel = panel;

    // The chests are added before the cards and the backdrop before both, so the loot lies in
    // front of them.
    for (int kind = 0; kind < ChestKindCount; ++kind)
        lootBox->lootBoxes[kind] = ChestModel(panel, ChestKind(kind), lootBox);
    AddCards(panel, lootBox, looks);
    AddExtraPart(panel, lootBox, looks);

    lootBox->lootDoneBut = PopUp(Group(panel, "Done", At({640, -404}, {420, 132})));
    // The tap has two handlers: the bound LootDone and the one added here for the coin sound. The
    // button's own click is silent, so the two sounds don't mix.
    IconTextButton(lootBox->lootDoneBut, Face::Buy, "coin", Text("loot.collect"), Fill(),
                   BIND(lootBox, LootBox::LootDone), Click::Silent)
        .button->onTap.push_back({{}, [=] { lootBox->PlaySound("Sound/coins"); }});
}

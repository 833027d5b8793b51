/*
 * Builds a loot card that arrives face down and turns over, together with the table of looks the
 * cards share. MakeLootLooks gathers sprites, names, tints and one drawing function for each car
 * and paint. LootCard makes the nodes and starts the flip whenever its holder is shown, while
 * FillFace stores the parts of the face in a LootSlot. The car portraits are not drawn until a
 * stored function is called.
 */
#include "Scenes/Lobby/Rewards/LootCard.h"

#include "Scenes/Lobby/Garage/Catalogue.h"
#include "Scenes/Lobby/Rewards/Showpieces.h"
#include "Scenes/Templates/Cars/CarDress.h"
#include "Scenes/Templates/Cars/CarStats.h"
#include "Scripts/Menu/Rewards/LootBox.h"

using namespace Kit;

namespace {

/// The car on its wheels, as large as fits the box of the node's parent.
void CarPortrait(Ref<Node> node, int carID, int paint) {
    const CarLook look = CarStats::Load(carID).look;
    Rect bounds = look.Bounds();
    // The lower edge is set to the ground line under the wheels, so the fit and the centring count
    // the wheels and not just the body.
    bounds.min.y = -look.RideHeight();
    // Taking the smaller ratio keeps the proportions. A car 4 by 2 in a box of 200 by 110 gives 50
    // and 55, so the scale is 50. The node must already have its parent, whose box is read here.
    const Vec2 fit = node->Parent()->Box().Size() / bounds.Size();
    node->SetLocalScale(std::min(fit.x, fit.y));

    // Shifting the car by minus its centre places the middle of the bounds on the node, whatever
    // the look's own origin.
    const CarDress dress = Dress(node->AddChild("Car", -bounds.Centre()), look);
    dress.body->sprite = Sprite::Painted(look.body, paint);
    // A car may have no painted wheel, in which case the pointer is null and just the body is
    // recoloured.
    if (dress.paintedWheel) dress.paintedWheel->sprite = Sprite::Painted(look.frontWheel, paint);
}

// Creates the parts without choosing between them. The car's name and both progress bars occupy
// the same `foot`, and the picture and colour group overlap too, so whoever fills the card must
// switch off those it doesn't use.
void FillFace(Ref<LootSlot> card, Ref<Node> face) {
    const Place foot = At({0, -134}, {196, 34});
    card->lootImage = Art(face, {}, At({0, 16}, {190, 156}));
    card->colorLoot = Group(face, "Colour", At({0, 4}, {200, 110}));
    card->paintCan = Art(face, {}, At({0, 108}, {92, 92}));
    card->carLoot = Group(face, "Car", At({-50, 124}, {100, 54}));
    card->nameLoot = Line(face, "", 27, At({0, -96}, {204, 38}));
    card->carName = Line(face, "", 24, foot, Anchor::Centre, Palette::Cream);
    card->coin = Line(face, "", 40, At({0, -131}, {196, 46}), Anchor::Centre, Palette::Gold);
    card->quantity = Line(face, "", 40, At({52, 124}, {100, 52}), Anchor::Right);

    card->progressSlider = Bar(face, Palette::Blue, foot);
    card->progressA = Line(card->progressSlider->node, "", 25, Fill(8, 0, 8, 2));
    card->progressBImg = Art(face, "Ui/Kit/bar", foot, Palette::Green)->node;
    card->progressB = Line(card->progressBImg, "", 25, Fill(34, 0, 34, 2));
    const auto arrow = Icon(card->progressBImg, "up", At(Anchor::Right, {8, 0}, {44, 44}));
    arrow->colour = Palette::Gold;
    Bob(arrow->node, {0, 7}, 0.6f);

    card->newLoot = Art(face, "Ui/Kit/button-race", At({0, -137}, {170, 48}))->node;
    Line(card->newLoot, Text("loot.new"), 26, Fill(14, 1, 14, 10));
    Throb(card->newLoot, 1.08f, 0.8f);
}

}  // namespace

std::shared_ptr<const LootLooks> MakeLootLooks() {
    const auto looks = std::make_shared<LootLooks>();
    for (int type = 0; type < PartCount; ++type) {
        // The tables count from 0 but the part functions from 1, so entry 0 describes part 1.
        looks->lootMods[type] = PartSprite(type + 1);
        looks->lootNames[type] = PartName(type + 1);
        looks->partTints[type] = PartColour(type + 1);
    }
    for (int car = 0; car < CarCount; ++car) {
        looks->carNames[car] = CarName(car);
        for (int paint = 0; paint < PaintCount; ++paint) {
            // Entries are grouped by car: if PaintCount were 6, paint 3 of car 2 would be entry
            // 15. A reader must use the same formula. Car and paint are captured by value because
            // the loop variables are gone when the function runs.
            looks->lootColor[car * PaintCount + paint] = [=](Ref<Node> node) { CarPortrait(node, car, paint); };
        }
    }
    for (int paint = 0; paint < PaintCount; ++paint) looks->paintCans[paint] = PaintSprite(paint);
    looks->newColorText = Text("loot.newColor");
    looks->colorTint = Colour::Hex(0xb4f0d8);
    looks->coins = "Lobby/Goods/coins-3";
    looks->coinsText = Text("shop.coins");
    looks->coinsTint = Colour::Hex(0xffe08a);
    looks->nothing = IconSprite("skull");
    looks->nothingText = Text("loot.nothing");
    looks->nothingTint = Colour::Grey(0.6f);
    return looks;
}

Ref<LootSlot> LootCard(Ref<Node> holder, Vec2 offset, std::shared_ptr<const LootLooks> looks, Ref<LootBox> lootBox) {
    // Times within the flip: the card has reached its place, is seen edge on, and is fully turned.
    constexpr float Arrival = 0.24f, Edgewise = 0.34f, Turned = 0.52f;
    const auto card = Group(holder, "Card", At(offset, LootCardSize))->Add<LootSlot>();
    card->looks = std::move(looks);
    const auto flash = Art(card->node, "Ui/Kit/glow", At({}, {720, 720}));
    flash->glows = true;
    const auto sheet = Group(card->node, "Sheet");
    const auto back = Art(sheet, "Lobby/Goods/card-back", Fill())->node;
    card->face = Art(sheet, "Lobby/Goods/card-face", Fill());
    FillFace(card, card->face->node);

    Animate(holder)->playsOnShow = true;
    // The holder grows and the sheet untwists until Arrival. The sheet then narrows to 0.02 of its
    // width at Edgewise, and there the back and face swap by Jump keys, so the change can't be
    // seen.
    Animate(holder)
        ->Define()
        .Scale(holder, {{0, 0.05f}, {Arrival, 1, Ease::Out}})
        .Angle(sheet, {{0, 40}, {Arrival, 0, Ease::Out}})
        .Stretch(sheet, {{Arrival, {1, 1}}, {Edgewise, {0.02f, 1.12f}, Ease::In}, {Turned, {1, 1}, Ease::Back}})
        .Opacity(back, {{0, 1}, {Edgewise, 0, Ease::Jump}})
        .Opacity(card->face->node, {{0, 0}, {Edgewise, 1, Ease::Jump}})
        .Opacity(flash->node, {{Arrival, 0}, {Edgewise, 1}, {Turned + 0.4f, 0.22f}})
        .Event(Arrival, [=] {
            // The tint is read at Arrival and not when the card is built, so the flash matches the
            // colour the face has been given by then.
            flash->colour = card->face->colour;
            // The animation runs on the holder, so this event comes even when the card inside is
            // switched off; the check keeps such a card silent.
            if (card->node->IsActive()) lootBox->PlaySound("Sound/card-flip");
        });
    return card;
}

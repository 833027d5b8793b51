/*
 * Builds the race's HUD and leaves references to its changing parts in the GameManager,
 * RaceManager and CarManager. The rows in the upper left share MakeGauge for trough and icon, and
 * the two with a bar add AddFill and AddShine. The progress bar stacks one slider per car on a
 * single track. BuildHud calls the builders one by one, then defines the clip that fades the HUD
 * out, so the managers must exist before it runs.
 */
#include "Scenes/Race/Race.h"
#include "Scenes/Widgets/Kit.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/Settings.h"

using namespace Kit;

namespace {

// Indexed by grid slot, like rivSlider and rivIcon.
constexpr std::array<Colour, RaceManager::GridSize> RivalColours{Colour::Hex(0x8c52d9), Colour::Hex(0x7fbf35),
                                                                 Colour::Hex(0x2fb8c9)};

Ref<Node> Trough(Ref<Node> parent, Place place) { return Art(parent, "Ui/Gauges/trough", place)->node; }

/// A row of the upper left corner.
struct Gauge {
    Ref<Node> trough, medallion;
    /// The inside of the trough.
    Place inside = Fill(37, 14, 19, 18);
};

Gauge MakeGauge(const Race& race, int row, float width, std::string_view icon) {
    // Rows are 72 apart and 56 high, which leaves 16 between them: rows 0, 1 and 2 lie at -29,
    // -101 and -173.
    const auto trough = Trough(race.hud, At(Anchor::TopLeft, {63, -29 - 72 * row}, {width, 56}));
    const auto medallion = Art(trough, "Ui/Kit/medallion", At(Anchor::Left, {-34, 0}, {78, 78}))->node;
    Icon(medallion, icon, At({0, 2}, {50, 50}));
    return {trough, medallion};
}

Ref<Image> AddFill(const Gauge& gauge, Sprite sprite) {
    constexpr int Segments = 8;
    const auto fill = Art(gauge.trough, sprite, gauge.inside);
    fill->fit = Image::Fit::Stretch;
    // Seven notches part eight segments, from 1/8 to 7/8 of the width. They are anchored by share,
    // so they fit a gauge of any width.
    for (int notch = 1; notch < Segments; ++notch) {
        const Vec2 anchor(float(notch) / Segments, 0.5f);
        Art(fill->node, "Ui/Gauges/notch", {{{12, 24}, anchor, anchor}});
    }
    return fill;
}

/// The gauge lights up, and its icon swells.
Ref<Animation> AddShine(const Gauge& gauge, Colour colour) {
    const auto glow = Art(gauge.trough, "Ui/Kit/glow", Fill(-70, -40, -60, -40), colour);
    glow->fit = Image::Fit::Stretch;
    glow->glows = true;
    glow->node->opacity = 0;
    const auto animation = Animate(gauge.trough);
    // The glow ends at opacity 0 and the medallion at scale 1, just as they began, so the clip
    // leaves no trace and can play again.
    animation->Define()
        .Opacity(glow->node, {{0, 0}, {0.1f, 1}, {0.8f, 0}})
        .Scale(gauge.medallion, {{0, 1}, {0.12f, 1.3f, Ease::Out}, {0.45f, 1}});
    return animation;
}

void BuildHealth(const Race& race, GameManager& game) {
    // The red edges start invisible and get their opacity from the damage clip below.
    const auto edges = Art(race.hud, "Ui/Gauges/edges", Fill(-60), Colour::Hex(0xff2010));
    edges->fit = Image::Fit::Stretch;
    edges->node->opacity = 0;

    const Gauge gauge = MakeGauge(race, 0, 406, "health");
    game.armorInd = AddFill(gauge, "Ui/Gauges/health");
    // A white bar over the health fill, which flashes for a quarter of a second on damage.
    game.armorIndD = Art(gauge.trough, "Ui/Kit/white", gauge.inside);
    game.armorIndD->fit = Image::Fit::Stretch;
    game.armorIndD->node->opacity = 0;
    game.armorEffectGM = AddShine(gauge, Palette::Green);

    const auto thud = edges->node->Add<AudioSource>("Sound/hurt", 0.7f);
    // Hits in quick succession do not restart the sound. The lambda holds its own copy of `thud`,
    // since the clip calls it long after this function has returned.
    const auto playThud = [=] {
        if (!thud->IsPlaying()) Settings::Play(thud);
    };
    // The shake's keys are absolute positions, so the resting x is read here and the last key
    // returns to it. A trough that is moved later would be pulled back by the clip.
    const float x = gauge.trough->LocalPosition().x;
    game.partsUI[HudClip::Damage] = Animate(edges->node);
    Animate(edges->node)
        ->Define()
        .Event(0, playThud)
        .Opacity(edges->node, {{0, 0.5f}, {0.4f, 0}})
        .Opacity(game.armorIndD->node, {{0, 0.9f}, {0.25f, 0}})
        .X(gauge.trough, {{0, x}, {0.04f, x - 8}, {0.1f, x + 6}, {0.16f, x - 3}, {0.22f, x}});
}

void BuildNitro(const Race& race, GameManager& game) {
    const Gauge gauge = MakeGauge(race, 1, 336, "nitro");
    game.nitroInd = AddFill(gauge, "Ui/Gauges/nitro");
    game.nitroEffectGM = AddShine(gauge, Palette::Blue);
}

void BuildAmmunition(const Race& race, CarManager& cars) {
    // The left inset of 44 clears the medallion, which reaches from -34 to 44. This row has no
    // bar, only the number.
    cars.patrons = Line(MakeGauge(race, 2, 156, "ammo").trough, 0, 32, Fill(44, 6, 20, 10));
}

void BuildClock(const Race& race, GameManager& game) {
    const auto trough = Trough(race.hud, At(Anchor::Top, {0, -85}, {234, 70}));
    // It lights up on a level that has been won, where only the time is left to beat.
    const auto socket = Art(trough, IconSprite("clock"), At(Anchor::Left, {19, 2}, {36, 36}), Colour::Grey(0.5f))->node;
    // The bright clock covers the grey one, which stays in view when this node is hidden.
    game.stopWatch = Icon(socket, "clock", Fill())->node;
    // Set from the left, so that the start of the time stands still while its digits change.
    game.racingTimeText = Line(trough, "00:00.00", 35, Fill(62, 6, 14, 10), Anchor::Left);
}

/// A lane of the progress bar, whose handle is a pin that stands on its tip.
Ref<Slider> AddLane(Ref<Node> track, Vec2 pinSize) {
    const auto slider = Group(track, "Lane")->Add<Slider>();
    // Raises the pin by half its height less 7, which puts its tip 7 below the lane's middle
    // whatever its size: 21 for a rival's pin of 56, 29.5 for the player's of 73.
    slider->handle = Group(slider->node, "Pin", At({0, pinSize.y / 2 - 7}, pinSize));
    slider->SetValue(0);
    return slider;
}

void BuildProgress(const Race& race, GameManager& game, RaceManager& standings) {
    constexpr int Marks = 10;
    const auto trough = Trough(race.hud, At(Anchor::Top, {0, -55}, {746, 46}));
    const auto track = Group(trough, "Track", Fill(15, 14, 15, 18));
    // Nine marks for the tenths between the two ends, which get none.
    for (int mark = 1; mark < Marks; ++mark) {
        const Vec2 anchor(float(mark) / Marks, 0.5f);
        Art(track, {}, {{{2.5f, 12}, anchor, anchor}}, Colour::Hex(0x7d8798, 0.7f));
    }
    const auto fill = Art(track, "Ui/Gauges/progress", Fill());
    Art(trough, "Ui/Hud/finish-flag", At(Anchor::Right, {56, 23}, {84, 84}));

    for (int slot = 0; slot < RaceManager::GridSize; ++slot) {
        // Every lane spans the same track, so equal values put pins at the same x.
        const auto lane = standings.rivSlider[slot] = AddLane(track, {47, 56});
        standings.rivIcon[slot] = Art(lane->handle, "Ui/Kit/circle", At({0, 3.6f}, {33, 33}), RivalColours[slot]);
        Art(lane->handle, "Ui/Hud/pin", Fill());
    }
    game.sliderDistance = AddLane(track, {61, 73});
    game.sliderDistance->fillImage = fill;
    // AddLane has set 0 already, but before the fill was attached; this call brings the fill to 0
    // as well.
    game.sliderDistance->SetValue(0);
    Art(game.sliderDistance->handle, "Ui/Hud/pin-player", Fill());
}

void BuildPlace(const Race& race, GameManager& game, RaceManager& standings) {
    const auto dash = Art(race.hud, "Ui/Hud/dash", At(Anchor::TopRight, {-150, -25}, {178, 124}))->node;
    standings.placeNum = Heading(dash, "", 92, At({-29, 4}, {84, 124}));
    Line(dash, Text("hud.place"), 23, At({35, 24}, {62, 32}), Anchor::Centre, Palette::Steel);
    standings.fieldNum = Line(dash, "", 44, At({34, -13}, {66, 58}), Anchor::Centre, Palette::Steel);
    // Pulses the number alone, not the dash around it.
    game.overtakeGM = Pulse(standings.placeNum->node, 1.6f);
}

void BuildSpeedometer(const Race& race, CarManager& cars) {
    const auto dash = Art(race.hud, "Ui/Hud/dash", At(Anchor::Bottom, {0, 11}, {266, 160}))->node;
    // The number is set right and its unit left, so they stay together however many digits there
    // are: the number's box ends at 41, the unit's begins at 45.
    cars.speedText = Line(dash, 0, 70, At({-32, 24}, {146, 90}), Anchor::Right);
    Line(dash, Text("hud.speed"), 25, At({80, 8}, {70, 36}), Anchor::Left, Palette::Steel);

    const auto cells = Cells(dash, int(cars.speedInd.size()), Palette::Unlit, At({0, -33}, {204, 30}));
    // One colour per cell, from the left. speedInd may not grow beyond these six without more
    // colours here.
    constexpr Colour Lit[] = {Palette::Green, Palette::Green, Palette::Green,
                              Palette::Amber, Palette::Amber, Palette::Red};
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        // The lit colour goes to the image behind, while speedInd keeps the one in front of it.
        cells[cell]->node->Parent()->Get<Image>()->colour = Lit[cell];
        cars.speedInd[cell] = cells[cell];
    }
}

}  // namespace

void BuildHud(const Race& race) {
    GameManager& game = *race.managers.Get<GameManager>();
    RaceManager& standings = *race.managers.Get<RaceManager>();
    CarManager& cars = *race.managers.Get<CarManager>();
    BuildHealth(race, game);
    BuildNitro(race, game);
    BuildAmmunition(race, cars);
    BuildClock(race, game);
    BuildProgress(race, game, standings);
    BuildPlace(race, game, standings);
    BuildSpeedometer(race, cars);

    game.partsUI[HudClip::Leave] = Animate(race.hud);
    // The controls are switched off at 0.3, just as the fade ends, because transparent buttons
    // could still be pressed. The other layers only fade.
    Clip& leave = Animate(race.hud)->Define().Active(race.controls, 0.3f, false);
    for (const auto& layer : {race.hud, race.controls, race.banners}) leave.Opacity(layer, {{0, 1}, {0.3f, 0}});
}

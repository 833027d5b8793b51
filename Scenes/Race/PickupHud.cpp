/*
 * Builds the race's display for pickups: a banner, a row of timers in a top corner and, for the
 * extra bonuses, counters beside the speedometer. Banner and MakeTimer supply the common parts,
 * and the two builders store references to them in RoadEffect and ExtraBonus. The road effects
 * keep to the right side and the bonuses to the left, so each banner's exit offset matches the
 * corner of its own timers. The local Banner and Timer objects may go once their references are
 * stored.
 */
#include "Engine/Core/Data.h"
#include "Scenes/Race/Race.h"
#include "Scenes/Templates/Effects.h"
#include "Scenes/Templates/Pickups.h"
#include "Scenes/Widgets/Kit.h"
#include "Scripts/Effects/ExtraBonus.h"
#include "Scripts/Game/Clips.h"

using namespace Kit;

namespace {

/// A torn strip in the sky, well above the road, with a small title over one line.
struct Banner {
    Ref<Image> strip;
    Ref<Node> words;
    Ref<Label> title, line;

    Banner(const Race& race, float y) {
        strip = Art(race.banners, "Ui/Hud/banner", At(Anchor::Top, {0, y}, {600, 92}));
        strip->fit = Image::Fit::Stretch;
        // The strip stays unseen until one of its clips raises the opacity, and each clip brings
        // it back to 0 at the end.
        strip->node->opacity = 0;
        words = Group(strip->node, "Words");
        line = Line(words, "", 48, At({0, -5}, {500, 64}));
        const auto tab = Art(words, "Ui/Kit/cell", At({0, 46}, {370, 40}), Palette::Outline)->node;
        title = Line(tab, "", 29, Fill(16, 0, 16, 0));
        line->isSlanted = title->isSlanted = true;
    }

    /// It slams in, and then flies off towards `exit`, where its timer will appear.
    Clip& Define(std::string_view name, Vec2 exit) const {
        // The strip has landed by 0.2 s, can be read until 1.2 s and has vanished at 1.45 s.
        constexpr float Leaves = 1.2f, Gone = 1.45f;
        const Ref<Node> node = strip->node;
        // The resting place is read once, while the clip is defined, so the strip must already
        // stand where it belongs. With an exit of {520, 10} it ends 520 to the right of home and
        // 10 above it.
        const Vec2 home = node->LocalPosition();
        return Animate(node)
            ->Define(name)
            .Scale(node, {{0, 1.7f}, {0.18f, 1, Ease::Back}, {Leaves, 1.04f}, {Gone, 0.4f, Ease::In}})
            .Angle(node, {{0, -7}, {0.2f, 1.5f, Ease::Back}})
            .Position(node, {{Leaves, home}, {Gone, home + exit, Ease::In}})
            .Opacity(node, {{0, 0}, {0.07f, 1}, {Leaves, 1}, {Gone, 0, Ease::In}});
    }
};

struct Timer {
    Ref<Node> node;
    Ref<Slider> bar;
};

/// A hidden medallion over a full bar.
Timer MakeTimer(const Race& race, const Pickups::Emblem& emblem, Vec2 anchor, Vec2 offset) {
    const auto node = Hide(Group(race.hud, "Timer", At(anchor, offset, {84, 104})));
    const auto face = Group(node, "Face");
    Art(face, "Ui/Kit/glow", At({0, 12}, {150, 150}), emblem.colour.WithAlpha(0.7f));
    Art(face, "Ui/Kit/medallion", At({0, 12}, {80, 80}));
    Throb(Art(face, emblem.icon, At({0, 14}, {52, 52}))->node, 1.12f, 0.7f);
    const auto bar = Bar(face, emblem.colour, At({0, -37}, {80, 20}));
    bar->SetValue(1);
    // This is the timer's farewell: a swell to 1.3, then a shrink to nothing by 0.22 s. It scales
    // the face, so the outer node keeps its own scale.
    Animate(face)->Define().Scale(face, {{0, 1}, {0.08f, 1.3f}, {0.22f, 0, Ease::In}});
    return {node, bar};
}

void BuildRoadEffect(const Race& race) {
    RoadEffect& road = *race.managers.Get<RoadEffect>();
    const Banner banner(race, -192);
    banner.Define({}, {0, 30});
    // The voice is asked for at 0.2 s, just as the strip has landed. The instance is looked up
    // when the event fires, not now, so it has to be set by then.
    banner.Define(Clips::BoxNotice, {520, 10}).Event(0.2f, [] { RoadEffect::instance->GetVoiceEffect(); });
    road.animation = Animate(banner.strip->node);
    road.notice = banner.strip;
    road.effectText = banner.words;
    road.title = banner.title;
    road.noticeText = banner.line;
    banner.line->colour = Palette::Gold;
    road.carDesText = Text("wreck.line");
    road.titleCarDes = Text("wreck.title");
    road.audioSource = road.node->Add<AudioSource>();
    road.voice = road.node->AddChild("Voice")->Add<AudioSource>();

    for (int slot = 0; slot < RoadEffect::SlotCount; ++slot) {
        // Slots run leftwards from the corner: slot 0 at -28, slot 1 at -120. A pitch of 92 leaves
        // 8 between timers 84 wide.
        const Timer timer = MakeTimer(race, Pickups::OfSlot(slot), Anchor::TopRight, {-28 - 92 * slot, -166});
        road.randomBonus[slot] = timer.node;
        road.ropeTimer[slot] = timer.bar;
    }
}

/// Three slots beside the speedometer.
void BuildCounter(const Race& race, ExtraBonus::Kind& kind, int index) {
    const Pickups::Emblem emblem = Pickups::OfBonus(index);
    // Kinds 0 and 1 stand to the left and later ones to the right, with odd ones in the lower row.
    // Kind 3 gets {223, 12}. The rows are 72 apart, exactly a trough's height, so this layout has
    // room for four kinds.
    const Vec2 offset(index < 2 ? -223 : 223, index % 2 ? 12 : 84);
    const auto trough = Art(race.hud, "Ui/Gauges/trough", At(Anchor::Bottom, offset, {174, 72}))->node;
    ParticleStyle burst = Effects::Sparkles(emblem.colour, 12);
    burst.speed = {120, 300};
    burst.size = {22, 44};
    for (int part = 0; part < ExtraBonus::PartsPerBonus; ++part) {
        // The parts stand at -48, 0 and 48, which is centred for three parts. Another
        // PartsPerBonus needs another offset than 1.
        const Place place = At({48 * (part - 1), 2}, {46, 46});
        const auto slot = Art(trough, "Ui/Hud/slot", place)->node;
        Art(slot, "Ui/Kit/glow", Fill(-2), emblem.colour.WithAlpha(0.6f));
        Art(slot, emblem.icon, Fill(5));
        // This plate is added after the emblem so that it veils it, and the bonus keeps it to
        // change the veil as parts are gathered.
        kind.chantImg[part] = Art(slot, "Ui/Hud/slot", Fill(), White.WithAlpha(0.76f));
        kind.chant[part] = slot->AddChild("Burst")->Add<Particles>(burst);
    }
}

void BuildExtraBonus(const Race& race) {
    const Data tuning = Data::Load("Tuning/Pickups.json");
    ExtraBonus& bonus = *race.managers.Get<ExtraBonus>();
    // This has to be set before the loop below, which copies it into every kind's timer.
    bonus.timeBonus = tuning["bonusSeconds"].Float();
    bonus.node->Add<AudioSource>("Sound/super-bonus");

    const Banner banner(race, -308);
    banner.Define({}, {-560, 40});
    banner.strip->colour = Colour::Hex(0x4a4f8c);
    bonus.notice = Hide(banner.strip->node);
    bonus.noticeText = banner.line;
    bonus.titleBonus = banner.title;
    bonus.titleExBonus = Text("bonus.title");

    for (int index = 0; index < ExtraBonusKind::Count; ++index) {
        ExtraBonus::Kind& kind = bonus.kinds[index];
        const Pickups::Emblem emblem = Pickups::OfBonus(index);
        // The names are found by position, so the "bonuses" list must follow the order of the
        // kinds and have an entry for each.
        kind.name = Text(tuning["bonuses"][index]["name"].String());
        kind.colorTitle = emblem.colour;
        kind.timer = bonus.timeBonus;
        const Timer timer = MakeTimer(race, emblem, Anchor::TopLeft, {26 + 92 * index, -246});
        kind.extra = timer.node;
        kind.ropeTimer = timer.bar;
        BuildCounter(race, kind, index);
    }
}

}  // namespace

void BuildPickupHud(const Race& race) {
    // Sprites under these paths are loaded while the scene is being built, ahead of their first
    // use.
    for (const char* later : {"Effects/", "Pickups/", "Ui/Icons/"}) Sprite::Preload(later);
    BuildRoadEffect(race);
    BuildExtraBonus(race);
}

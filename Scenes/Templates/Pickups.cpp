/*
 * Builds the boxes and extra parts on the track and tells which icon and colour stand for them.
 * Box and Part go through Streamed, which leaves the work to a child that is built when shown;
 * there BuildBox or BuildPart adds a floater, draws the emblem and attaches the script. Icons,
 * colours and voices come from the tuning data through the keys in two tables, so the order of
 * those tables has to match the box ids and slots.
 */
#include "Scenes/Templates/Pickups.h"

#include "Engine/Core/Data.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Scenes/Templates/Effects.h"
#include "Scenes/Widgets/Kit.h"
#include "Scripts/DynamicObj/DistanceObj.h"
#include "Scripts/Effects/ExtraPart.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/Tags.h"

namespace Pickups {
namespace {

struct EffectKind {
    const char* key;
    std::shared_ptr<BoxEffect> (*make)();
};

// One plain function per effect type gives the tables a single pointer type to hold.
template <class T>
std::shared_ptr<BoxEffect> Make() {
    return std::make_shared<T>();
}

/// By box id, and by slot. A fixed box is never undone, so whatever has to end is left to the random box.
constexpr EffectKind Fixed[] = {{"nitro", Make<BoostEffect>},
                                {"health", Make<HealthEffect>},
                                {"rockets", Make<RocketEffect>},
                                {"ammo", Make<WeaponEffect>}};
constexpr EffectKind Timed[] = {{"jupiter", Make<JupiterEffect>},
                                {"moon", Make<MoonEffect>},
                                {"huge", Make<HugeZombieEffect>},
                                {"little", Make<LittleZombieEffect>}};

Data Tuning() { return Data::Load("Tuning/Pickups.json"); }
Emblem EmblemOf(const Data& entry) { return {Kit::IconSprite(entry["icon"].String()), entry["colour"].Tint()}; }

// Each call makes a new effect, so no two boxes share one. An entry with "seconds" is a timed
// effect, and just those get a name and a duration here.
SharedEffect Load(const EffectKind& kind) {
    const Data entry = Tuning()["effects"][kind.key];
    const auto effect = kind.make();
    effect->clip = entry["voice"].String();
    if (entry.Has("seconds")) {
        effect->nameEffect = Text(entry["name"].String());
        effect->action = entry["seconds"].Int();
    }
    return effect;
}

Ref<Picture> Draw(Ref<Node> parent, Sprite sprite, float scale = 1, Colour tint = White) {
    const auto picture = parent->AddChild("Picture")->Add<Picture>(sprite, DrawOrder::Props + 3);
    picture->node->SetLocalScale(scale);
    picture->colour = tint;
    return picture;
}

/// A trigger under `holder`. Returns the node to draw on, which bobs in front of a turning shine.
Ref<Node> AddFloater(Ref<Node> holder, float radius, Colour shine) {
    // The collider and the script sit on this node while the bobbing happens on a child, so the
    // area that can be touched holds still.
    const auto trigger = holder->AddChild("Trigger");
    trigger->SetLayer(Layer::Pickups);
    trigger->Add<Body>(BodyType::Kinematic);
    trigger->Add<Collider>(CircleShape{radius}, Contact::Trigger);

    const auto rays = Draw(trigger, "Effects/shine", 1.35f * radius, EaseTowards(shine, White, 0.45f))->node;
    const auto art = trigger->AddChild("Art");
    const auto animation = art->Add<Animation>();
    animation->playsOnShow = true;
    // Two bobs of 1.2 seconds, one sway and one full turn of the rays all fit into 2.4 seconds and
    // end as they began, so the loop has no seam.
    animation->Define()
        .Y(art, {{0, -0.1f}, {0.6f, 0.1f}, {1.2f, -0.1f}, {1.8f, 0.1f}, {2.4f, -0.1f}})
        .Angle(art, {{0, 8}, {1.2f, -8}, {2.4f, 8}})
        .Angle(rays, {{0, 0}, {2.4f, 360, Ease::Linear}})
        .Loop();
    return art;
}

/// It swells and is gone.
Clip& DefineTaking(Ref<Node> holder, Ref<Node> art, std::string_view name) {
    // This drives scale and opacity, while the floater's own animation drives height and angle, so
    // the two can overlap without writing the same value.
    return holder->Add<Animation>()
        ->Define(name)
        .Scale(art, {{0, 1}, {0.18f, 1.7f, Ease::Out}})
        .Opacity(holder, {{0.05f, 1}, {0.18f, 0}});
}

void SpillCoins(Ref<Node> spill) {
    constexpr float Lifetime = 1.5f;
    const ParticleStyle coins{.sprites = {Kit::IconSprite("coin")},
                              .burst = 16,
                              .life = {0.7f, 1.1f},
                              .speed = {10, 23},
                              .size = {0.4f, 0.6f},
                              .spin = {-400, 400},
                              .direction = 35,
                              .cone = 24,
                              .gravity = {0, -24},
                              .last = White.WithAlpha(0.6f)};
    // The elements of a braced list are const, so the loop takes copies to set the flag.
    for (ParticleStyle style : {coins, Effects::Ring(Palette::Gold, 5), Effects::Sparkles(Palette::Gold, 12)}) {
        style.playsOnShow = true;
        Effects::Emitter(spill, style);
    }
    Scene::Destroy(spill, Lifetime);
}

void BuildBox(Ref<Node> holder, int id) {
    const Emblem emblem = OfBox(id);
    const auto art = AddFloater(holder, 0.9f, emblem.colour);
    Draw(art, "Pickups/case", 1, id >= BoxId::Random ? EaseTowards(emblem.colour, White, 0.6f) : White);
    Draw(art, "Pickups/case-ends", 1, emblem.colour);
    Draw(art, emblem.icon, 0.7f);

    const auto box = art->Parent()->Add<BoostBox>();
    box->id = id;
    box->clip = "Sound/box-pickup";
    box->clip2 = "Sound/money-pickup";
    // A money box has neither an effect nor a taking clip, so it leaves before both are set up.
    if (id == BoxId::Money) {
        box->moneyEffect = SpillCoins;
        return;
    }
    Clip& taking = DefineTaking(holder, art, Clips::TakeEffect);
    if (id == BoxId::Random) {
        box->boxEffects = RandomEffects();
        box->titleRandom = Text("box.random");
    } else {
        box->boxEffect = Load(Fixed[id]);
        // The voice is copied into the event and played by RoadEffect's source, not by one on the
        // box, which has faded out by 0.18 seconds.
        taking.Event(0.15f, [line = box->boxEffect->clip] { RoadEffect::instance->audioSource->PlayOnce(line); });
    }
}

void BuildPart(Ref<Node> holder, int kind) {
    const Emblem emblem = OfBonus(kind);
    const auto art = AddFloater(holder, 0.65f, emblem.colour);
    Draw(art, "Pickups/token", 1.1f, emblem.colour);
    Draw(art, emblem.icon, 0.72f);

    const auto part = art->Parent()->Add<ExtraPart>();
    part->id = kind;
    // Relies on the DistanceObj that Streamed puts on the site before this build runs.
    part->distanceObj = holder->GetAbove<DistanceObj>();
    // The whole site goes off at 0.2 seconds, just after the fade ends at 0.18; any earlier would
    // cut the clip short.
    DefineTaking(holder, art, Clips::ExtraTake).Active(holder->Parent(), 0.2f, false);
}

Template Streamed(void (*build)(Ref<Node>, int), int variant) {
    return [build, variant](Ref<Node> site) {
        site->Add<DistanceObj>();
        site->AddChild("Pickup")->BuildWhenShown([build, variant](Ref<Node> holder) { build(holder, variant); });
    };
}

}  // namespace

Emblem OfBox(int id) {
    // An id below Random indexes Fixed directly, so the table needs an entry for each of them.
    if (id < BoxId::Random) return EmblemOf(Tuning()["effects"][Fixed[id].key]);
    return EmblemOf(Tuning()[id == BoxId::Random ? "random" : "money"]);
}

Emblem OfSlot(int slot) { return EmblemOf(Tuning()["effects"][Timed[slot].key]); }
Emblem OfBonus(int kind) { return EmblemOf(Tuning()["bonuses"][kind]); }

RoadEffect::Effects RandomEffects() { return {Load(Timed[0]), Load(Timed[1]), Load(Timed[2]), Load(Timed[3])}; }

Template Box(int id) { return Streamed(BuildBox, id); }
Template Part(int kind) { return Streamed(BuildPart, kind); }

}  // namespace Pickups

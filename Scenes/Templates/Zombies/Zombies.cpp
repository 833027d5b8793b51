/*
 * Builds each zombie as a figure node with a "Monster" child that carries the ragdoll, body,
 * skeleton, animator, sound and effects. Both public templates go through Streamed, which preloads
 * the sprites and leaves the figure itself to BuildWhenShown. BuildFigure does the common work,
 * and BuildToppling adds a fall and a trigger box to its result. Order matters inside BuildFigure:
 * the body reads the ragdoll's id, and the effects and blood hang on the skeleton's chest.
 */
#include "Scenes/Templates/Zombies/Zombies.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Collider.h"
#include "Scenes/Templates/Effects.h"
#include "Scenes/Templates/Zombies/Skeleton.h"
#include "Scripts/DynamicObj/DistanceObj.h"
#include "Scripts/DynamicObj/ZombieBlood.h"
#include "Scripts/DynamicObj/ZombieFall.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/Tags.h"

namespace Zombies {
namespace {

// The base scale. BuildFigure varies it by 5% either way, so figures range from 1.045 to 1.155.
constexpr float Size = 1.1f;

/// 0 to 1, well spread over consecutive varieties.
float Vary(int variety, float step) { return glm::fract(float(variety) * step); }

ParticleStyle Drops() {
    return {.sprites = {"Effects/drop"},
            .burst = 14,
            .life = {0.5f, 0.9f},
            .speed = {7, 21},
            .size = {0.25f, 0.5f},
            .direction = 35,
            .cone = 45,
            .area = {0.4f, 0.6f},
            .gravity = {0, -22},
            .growth = 0.6f,
            .last = White.WithAlpha(0.7f),
            .pointsAlongPath = true};
}

// Starts from Drops, so whatever is not overridden here, such as sprite, gravity and fading,
// changes with it.
ParticleStyle Drips() {
    ParticleStyle style = Drops();
    style.burst = 4;
    style.rate = 16;
    style.duration = 0.5f;
    style.speed = {2, 6};
    style.size = {0.14f, 0.28f};
    style.cone = 180;
    return style;
}

// Hangs every emitter on the chest bone, so the skeleton must be built first.
void AddEffects(Ragdoll& zombie, const Skeleton& skeleton) {
    const Vec2 heart(-0.05f, 0.25f);
    zombie.blood = Effects::Emitter(skeleton["chest"], Drops(), heart);
    zombie.hitStar = Effects::Emitter(skeleton["chest"], Effects::Impact(2.1f), heart + Vec2(0.4f, 0));

    ParticleStyle flames = Effects::Flames();
    flames.area = {0.6f, 1};
    flames.size = {0.5f, 1};
    flames.duration = 3;
    zombie.fire = Effects::Emitter(skeleton["chest"], flames, heart);
    ParticleStyle smoke = Effects::Smoke(Colour::Hex(0x3b3645, 0.8f));
    smoke.rate = 14;
    smoke.duration = 3;
    // Sits at twice the heart's offset, 0.5 up where the flames are at 0.25, and one order below
    // DrawOrder::Effects.
    zombie.fire_add = Effects::Emitter(skeleton["chest"], smoke, 2.f * heart, DrawOrder::Effects - 1);
}

/// The standing zombie's own body. The walker rides on a ball that follows the ground.
void AddStandingBody(Ragdoll& zombie, const ZombieLook& look) {
    constexpr float Width = 0.8f, WalkerGravity = 14;
    const bool walks = zombie.id == Ragdoll::WalkerKind;
    // The walker is moved by physics; the other kinds are kinematic, so gravity and pushes leave
    // them where they are.
    zombie.bodyRb = zombie.node->Add<Body>(walks ? BodyType::Dynamic : BodyType::Kinematic);
    const float height = look.bones.at("head").to.y;
    // As tall as the head bone's upper end and centred at half that height, so its lower edge lies
    // on the node's origin.
    zombie.node->Add<Collider>(BoxShape{{Width, height}, {-0.1f, height / 2}}, Contact::Trigger);
    if (!walks) return;
    // Without this the walker would tip over as its round foot moves along the ground.
    zombie.bodyRb->SetConstraints(Freeze::Rotation);
    // Each step takes its falling speed away, so it must gain enough within one to get down a hill.
    zombie.bodyRb->SetGravityScale(WalkerGravity);
    // The walker's only solid collider here, since the box above is a trigger. Its lowest point is
    // at 0.32 - 0.3 = 0.02 above the node's origin.
    const auto ball = zombie.node->AddChild("Ball");
    ball->SetLayer(Layer::Debris);
    ball->Add<Collider>(CircleShape{0.3f, {0, 0.32f}}, Contact::Solid, std::make_shared<PhysicsMaterial>(0));
}

Ref<Ragdoll> BuildFigure(Ref<Node> figure, Stance stance) {
    // Kinds count from 1 and the list from 0, so kind 1 is entry 0.
    const ZombieLook& look = ZombieLook::All().at(size_t(stance.kind - 1));
    figure->tag = Tag::Zombie;
    // Gives eight depths, 0 to 0.14 for varieties from 0 up, so that overlapping neighbours have a
    // definite order. Variety 8 shares its depth with variety 0.
    figure->z = 0.02f * float(stance.variety % 8);
    // For variety 1, Vary gives 0.382 and the scale is 1.1 * 0.9882, about 1.087; for variety 2 it
    // is about 1.129.
    figure->SetLocalScale(Size * (0.95f + 0.1f * Vary(stance.variety, 0.382f)));
    figure->Add<CollisionGroup>();

    const auto monster = figure->AddChild("Monster");
    monster->tag = Tag::Monster;
    monster->SetLayer(Layer::Zombies);
    const auto zombie = monster->Add<Ragdoll>();
    zombie->id = look.id;
    zombie->isShield = look.hasShield;
    zombie->killText1 = Text("zombie.combo");
    zombie->killText2 = Text("zombie.head");
    zombie->killTitle1 = Text("zombie.title");
    zombie->laugh = "Sound/laugh";
    zombie->shit = "Sound/head-kill";
    zombie->audioSource = monster->Add<AudioSource>(look.sound);
    zombie->audioSource->pitch = look.pitch;
    AddStandingBody(*zombie, look);

    // A wheelchair stands square on the slope; legs bend to it.
    if (look.Has("wheel")) monster->SetLocalAngle(stance.slope);
    const Skeleton skeleton = BuildSkeleton(*zombie, look, stance.slope);
    zombie->animator = monster->Add<Animator>();
    zombie->animator->playsOnShow = true;
    // Between 0.85 and 1.25, so that a group does not sway in step: variety 1 gets about 1.10,
    // variety 2 about 0.94. The walker keeps the animator's own speed.
    if (look.id != Ragdoll::WalkerKind) zombie->animator->speed = 0.85f + 0.4f * Vary(stance.variety, 0.618f);
    DefineIdle(*zombie, skeleton, look);
    AddEffects(*zombie, skeleton);

    zombie->zombieBlood = skeleton["chest"]->Add<ZombieBlood>();
    zombie->zombieBlood->blood = Effects::Emitter(skeleton["chest"], Drips());
    // This is the component that Streamed put on the site, so a figure has to be built somewhere
    // below such a node.
    zombie->zombieBlood->disObj = figure->GetAbove<DistanceObj>();
    zombie->zombieBlood->zombie = figure;
    return zombie;
}

void BuildToppling(Ref<Node> figure, Stance stance) {
    const auto zombie = BuildFigure(figure, stance);
    const auto animator = zombie->Get<Animator>();
    // The angle that BuildFigure left, which is the slope for a wheelchair. The fall starts and
    // ends there, so the zombie gets up as it stood.
    const float upright = SignedAngle(zombie->node->LocalAngle());
    // The angles are relative to the slope, so the zombie lies along the ground. On a slope of 10
    // it drops to -76, bounces to -64, settles at -76 until 0.8 s and is up again at 1.2 s.
    animator->Define(Clips::Fall)
        .Angle(zombie->node, {{0, upright},
                              {0.22f, stance.slope - 86, Ease::In},
                              {0.32f, stance.slope - 74, Ease::Out},
                              {0.42f, stance.slope - 86, Ease::In},
                              {0.8f, stance.slope - 86},
                              {1.2f, upright, Ease::Back}})
        .Y(zombie->node, {{0, 0}, {0.12f, 0.7f, Ease::Out}, {0.24f, 0.2f, Ease::In}, {0.8f, 0.2f}, {1.2f, 0}})
        .Then("Idle");
    animator->DefineTrigger(Clips::Fall, Clips::Fall);

    // Hangs on the figure and not on the monster, which the fall turns, so the box stays upright
    // while the zombie lies down.
    const auto lookout = figure->AddChild("Lookout");
    lookout->Add<Collider>(BoxShape{{1, 2}, {0, 1}}, Contact::Trigger);
    lookout->Add<ZombieFall>()->zombie = animator;
}

// Wraps `build` so that the site itself costs little: only the preload and the DistanceObj come at
// once.
Template Streamed(int kind, Template build) {
    return [kind, build](Ref<Node> site) {
        Sprite::Preload(ZombieLook::All().at(size_t(kind - 1)).sheet + "/");
        site->Add<DistanceObj>()->isZombie = true;
        site->AddChild("Zombie")->BuildWhenShown(build);
    };
}

}  // namespace

// The stance is captured by copy, because the figure is built long after this call has returned.
Template Standing(Stance stance) {
    return Streamed(stance.kind, [stance](Ref<Node> figure) { BuildFigure(figure, stance); });
}

Template Toppling(Stance stance) {
    return Streamed(stance.kind, [stance](Ref<Node> figure) { BuildToppling(figure, stance); });
}

}  // namespace Zombies

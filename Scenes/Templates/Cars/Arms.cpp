/*
 * Makes the templates for the rockets and mines of the player and of a rival. Each template is a
 * function that turns an empty node into the finished object, and it keeps its own copy of
 * `isRival` because it runs after the call that made it. A rocket is kinematic and takes off by
 * one of two named clips, while a mine is a dynamic body that falls.
 */
#include "Scenes/Templates/Cars/Arms.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Scenes/Templates/Effects.h"
#include "Scripts/Car/Mine.h"
#include "Scripts/Car/Rocket.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/Tags.h"

namespace {

// Both the exhaust flame and the smoke come from this point.
constexpr Vec2 Tail{-0.55f, 0};

ParticleStyle RocketTrail() {
    ParticleStyle trail = Effects::Smoke(Colour::Grey(0.95f, 0.85f));
    trail.sprites = {"Effects/puff"};
    // With lives of 0.3 to 0.6 seconds, 260 puffs a second keep some 80 to 150 in the air, enough
    // for an unbroken trail.
    trail.rate = 260;
    trail.life = {0.3f, 0.6f};
    trail.speed = {0, 0.8f};
    trail.size = {0.3f, 0.45f};
    trail.growth = 2.2f;
    trail.cone = 180;
    return trail;
}

void AddRocketPicture(Ref<Node> rocket, bool isRival) {
    const Ref<Node> picture = rocket->AddChild("Picture");
    const Ref<Node> exhaust = picture->AddChild("Exhaust", Tail);
    exhaust->SetLocalAngle(180);
    exhaust->Add<Picture>("Effects/muzzle-flash", DrawOrder::Effects + 1);
    const Ref<Animation> flicker = exhaust->Add<Animation>();
    flicker->playsOnShow = true;
    // The first and last keys are equal, so the loop repeats without a jump.
    flicker->Define().Scale(exhaust, {{0, 0.5f}, {0.04f, 0.8f}, {0.08f, 0.5f}}).Loop();
    picture->AddChild("Shell")->Add<Picture>(isRival ? "Cars/Arms/boss-rocket" : "Cars/Arms/rocket",
                                             DrawOrder::Effects + 1);
}

/// It hops off the launcher and levels out, towards a target ahead or behind.
void DefineLaunches(Ref<Node> rocket, Ref<Particles> trail) {
    const Ref<Animation> launch = rocket->Add<Animation>();
    // The keys for x and y start at 0, so a launch begins at the origin of the rocket's parent,
    // with the nose at 55 degrees.
    const auto define = [&](std::string_view name, float seconds, Vec2 top, float angle) {
        launch->Define(name)
            .Event(0, [trail] { trail->Play(); })
            .X(rocket, {{0, 0}, {seconds, top.x, Ease::In}})
            .Y(rocket, {{0, 0}, {seconds, top.y, Ease::Out}})
            .Angle(rocket, {{0, 55}, {seconds, angle}});
    };
    // Forwards it ends 2.2 ahead and 2 up, with the nose 5 degrees down.
    define(Clips::Rocket, 0.3f, {2.2f, 2}, -5);
    // Backwards it turns over to 185 degrees, which is 5 past pointing straight back.
    define(Clips::RocketBack, 0.2f, {-0.8f, 1.8f}, 185);
}

}  // namespace

Template RocketTemplate(bool isRival) {
    return [isRival](Ref<Node> node) {
        AddRocketPicture(node, isRival);
        node->Add<Body>(BodyType::Kinematic);
        node->Add<Collider>(BoxShape{{1.1f, 0.3f}}, Contact::Trigger);

        const Ref<Rocket> rocket = node->Add<Rocket>();
        rocket->isRival = isRival;
        rocket->explosionEffect = Effects::Explosion(isRival ? 1.4f : 1.8f);
        rocket->audioSource = node->Add<AudioSource>("Sound/rocket-launch");
        rocket->trail = Effects::Emitter(node, RocketTrail(), Tail);
        // Comes after the emitter, which the clips must be able to start.
        DefineLaunches(node, rocket->trail);
    };
}

Template MineTemplate(bool isRival) {
    return [isRival](Ref<Node> node) {
        constexpr float Mass = 8, Lifetime = 8;
        const Ref<Body> body = node->Add<Body>(BodyType::Dynamic, Mass);
        // Four times the usual gravity brings the mine down quickly.
        body->SetGravityScale(4);
        body->SetAngularDamping(4);
        // The wide trigger only detects contact. The smaller solid collider on the shell is what
        // comes to rest on things, so the two need separate nodes and layers.
        node->Add<Collider>(CircleShape{0.7f}, Contact::Trigger);
        const Ref<Node> shell = node->AddChild("Shell");
        shell->SetLayer(Layer::Debris);
        shell->Add<Collider>(CircleShape{0.3f}, Contact::Solid, std::make_shared<PhysicsMaterial>(0.6f, 0.4f));
        shell->Add<Picture>(isRival ? "Cars/Arms/boss-mine" : "Cars/Arms/mine", DrawOrder::Effects);
        node->Add<AudioSource>("Sound/mine-drop");

        const Ref<Mine> mine = node->Add<Mine>();
        mine->rival = isRival;
        mine->mineExplosion = Effects::Explosion(1.4f);
        // The mine is removed 8 seconds after it is built, even if nothing has touched it.
        Scene::Destroy(node, Lifetime);
    };
}

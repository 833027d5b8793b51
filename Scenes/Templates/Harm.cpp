/*
 * Fits nodes with what hurts: damage scripts, trigger colliders and the effects of a hit. AddZone
 * and AddMelt share DefineBlow, whose animation event bursts the effects at the player's car when
 * the node's animation is played. AddSmasher hands back a trigger for its caller to switch on, and
 * BuildMeteor assembles a complete falling object with its body, pictures, smoke and looping
 * blaze.
 */
#include "Scenes/Templates/Harm.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Graphics/Picture.h"
#include "Scenes/Templates/Effects.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/DynamicObj/DamageObj.h"
#include "Scripts/DynamicObj/IronLava.h"
#include "Scripts/DynamicObj/Meteor.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Tags.h"

namespace Harm {

namespace {

/// The node's animation: bursts under the player's car.
void DefineBlow(Ref<Node> node, const std::vector<ParticleStyle>& styles, AudioClip clip) {
    const Ref<Node> blow = node->AddChild("Blow");
    for (const ParticleStyle& style : styles) Effects::Emitter(blow, style);
    const Ref<AudioSource> sound = blow->Add<AudioSource>(clip);
    // The event looks the car up when it fires, so the burst appears where the car is at the hit,
    // not where it was at build time. A sound still playing is left to finish.
    node->Add<Animation>()->Define().Event(0, [=] {
        blow->SetPosition(CarController::instance->Position() + Vec2(1.5f, -0.3f));
        for (const auto& emitter : blow->Collect<Particles>()) emitter->Play();
        if (!sound->IsPlaying()) Settings::Play(sound);
    });
}

}  // namespace

Ref<Collider> AddZone(Ref<Node> node, Shape shape, float share, AudioClip sound) {
    node->Add<DamageObj>()->damage = share;
    DefineBlow(node, {Effects::Sparks(26), Effects::Impact(2.6f)}, sound);
    return node->Add<Collider>(std::move(shape), Contact::Trigger);
}

Ref<Collider> AddMelt(Ref<Node> node, Shape shape) {
    ParticleStyle flames = Effects::Flames(), splash = Spatter(3);
    // DefineBlow calls Play and never Stop, so a style with a rate would go on streaming. Both
    // rates, 65 and 4.5, give way to bursts, which makes one splash per hit.
    flames.rate = splash.rate = 0;
    flames.burst = 9;
    flames.area = {4, 0.6f};
    splash.burst = 16;
    splash.direction = 50;
    splash.speed = {8, 18};
    node->Add<IronLava>();
    DefineBlow(node, {flames, splash}, "Sound/sizzle");
    return node->Add<Collider>(std::move(shape), Contact::Trigger);
}

Ref<Collider> AddSmasher(Ref<Node> node, Shape shape) {
    node->tag = Tag::Barrel;
    node->SetLayer(Layer::Barrels);
    const Ref<Collider> smasher = node->Add<Collider>(std::move(shape), Contact::Trigger);
    smasher->SetEnabled(false);
    return smasher;
}

// The rate follows the width to keep the drops equally dense: 4.5 for a width of 3, 9 for 6.
ParticleStyle Spatter(float width) {
    return {.sprites = {"Effects/droplet"},
            .rate = 1.5f * width,
            .life = {0.5f, 0.9f},
            .speed = {3, 7},
            .size = {0.22f, 0.5f},
            .cone = 22,
            .area = {width, 0.1f},
            .gravity = {0, -14},
            .first = Colour::Hex(0xffe66a),
            .last = Colour::Hex(0xff5a1e),
            .pointsAlongPath = true};
}

void BuildMeteor(Ref<Node> node) {
    constexpr float Radius = 0.62f, Mass = 20, TailAngle = 56.6f;
    const Ref<Meteor> meteor = node->Add<Meteor>();
    meteor->damage = 0.05f;
    meteor->plusDamage = 40;
    meteor->groundExp = Effects::Explosion(2.4f);
    meteor->rb = node->Add<Body>(BodyType::Dynamic, Mass);
    meteor->rb->SetGravityScale(0);
    meteor->rb->FreezeRotation(true);
    // It cannot hurt a rival, so it must not shove one.
    node->SetLayer(Layer::Barrels);
    node->Add<Collider>(CircleShape{Radius});

    meteor->sprite = node->AddChild("Sprite");
    // Just the sprite is tilted, not the body, and its children follow the tilted axis: the
    // smoke's offset of 2 along x lands about 1.1 across and 1.7 up.
    meteor->sprite->SetLocalAngle(TailAngle);
    meteor->sprite->Add<AudioSource>("Sound/meteor", 0.6f)->playsOnShow = true;
    // Its light runs ahead of it, and shows where it will strike.
    meteor->sprite->Add<Picture>("Track/Hazards/path", DrawOrder::Structures);
    ParticleStyle smoke = Effects::Smoke(Colour::Hex(0x4a3440));
    smoke.rate = 40;
    smoke.playsOnShow = true;
    Effects::Emitter(meteor->sprite, smoke, {2, 0}, DrawOrder::Structures);
    const Ref<Node> tail = meteor->sprite->AddChild("Tail"), rock = meteor->sprite->AddChild("Rock");
    // An order of 29 draws it over the cars, yet lets the ground hide it.
    tail->Add<Picture>("Track/Hazards/tail", DrawOrder::Ground - 1);
    rock->Add<Picture>("Track/Hazards/meteor", DrawOrder::Ground - 1);
    const Ref<Animation> blaze = meteor->sprite->Add<Animation>();
    // The rock ends on a full turn and the tail at its first scale, so the loop does not jump at
    // 0.6 seconds.
    blaze->Define()
        .Angle(rock, {{0, 0}, {0.6f, 360, Ease::Linear}})
        .Stretch(tail, {{0, {1, 1}}, {0.15f, {1.2f, 0.94f}}, {0.3f, {1, 1}}, {0.45f, {1.12f, 1.06f}}, {0.6f, {1, 1}}})
        .Loop();
    blaze->playsOnShow = true;
}

}  // namespace Harm

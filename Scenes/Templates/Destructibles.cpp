/*
 * Defines the breakable props of the track, each as a Kind that pairs a size with the function
 * that builds it. Crates, brick boxes and planks get a solid body and a script holding a debris
 * template, which scatters pieces, dust and chips when it is run. The barrel shares the solid body
 * but carries an explosion and a blast trigger in place of debris. The rubble tables live as long
 * as the program, and the templates refer to them without copying.
 */
#include "Scenes/Templates/Destructibles.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Physics/Collider.h"
#include "Scenes/Templates/Effects.h"
#include "Scripts/Game/Tags.h"
#include "Scripts/Map/BarrelDestroy.h"
#include "Scripts/Map/BoxPiece.h"
#include "Scripts/Map/DestroyObj.h"

namespace Destructibles {

namespace {

constexpr Vec2 CrateSize{0.92f, 0.92f}, BarrelSize{0.76f, 1.06f};
/// Light enough that a stack hardly slows a car.
constexpr float Mass = 5, PieceMass = 0.4f;
constexpr float BreakSpeed = 2, BlastRadius = 3;

/// What something breaks into.
struct Rubble {
    // Bare names, which Debris completes with "Track/Props/"; `chip` is a full sprite path. A name
    // listed twice makes two pieces.
    std::vector<const char*> pieces;
    const char* chip;
    Colour dust;
};
const Rubble CrateRubble{{"board", "board", "half-board", "corner"}, "Effects/splinter", Colour::Hex(0xe8c48e)};
const Rubble BrickRubble{{"brick", "brick", "brick", "half-board"}, "Effects/pebble", Colour::Hex(0xd98a66)};
const Rubble HurdleRubble{{"striped", "striped", "half-board"}, "Effects/splinter", Colour::Hex(0xfbeccb)};
const Rubble PlankRubble{{"board", "board", "half-board"}, "Effects/splinter", Colour::Hex(0xe8c48e)};

void AddPiece(Ref<Node> debris, Sprite sprite, Vec2 within) {
    Random& random = Random::Looks();
    const Vec2 at{random.Float(-within.x, within.x) / 2, random.Float(-within.y, within.y) / 2};
    const Ref<Node> node = debris->AddChild("Piece", at);
    node->SetLocalAngle(random.Float(0, 180));
    node->SetLayer(Layer::Debris);
    // One step below the ground, so that falling pieces vanish behind it.
    node->Add<Picture>(sprite, DrawOrder::Ground - 1);
    // A little smaller than the picture, so that pieces lying close together overlap less and push
    // each other apart less.
    node->Add<Collider>(BoxShape{sprite.Size() / PixelsPerUnit * 0.8f});
    node->Add<Animation>()->Define().Opacity(node, {{0, 1}, {0.9f, 0}});
    const Ref<BoxPiece> piece = node->Add<BoxPiece>();
    piece->rb = node->Add<Body>(BodyType::Dynamic, PieceMass);
    piece->rb->SetGravityScale(1.5f);
    // Both ranges are positive, so pieces fly forwards and upwards, each with a force of its own.
    piece->forceDir = {random.Float(300, 1400), random.Float(250, 750)};
    piece->spin = random.Int(-10, 10);
}

Template Debris(const Rubble& rubble, Vec2 size) {
    // The rubble is held by reference, so pass only objects that outlive the template, such as the
    // constants above. The random choices are made when the template runs, so two broken crates
    // scatter differently.
    return [&rubble, size](Ref<Node> debris) {
        for (const char* piece : rubble.pieces) AddPiece(debris, std::string("Track/Props/") + piece, size * 0.7f);
        const ParticleStyle dust{.sprites = {"Effects/puff"},
                                 .burst = 5,
                                 .life = {0.35f, 0.7f},
                                 .speed = {1, 7},
                                 .size = {0.5f, 0.9f},
                                 .direction = 30,
                                 .cone = 60,
                                 .area = size,
                                 .drag = 3,
                                 .growth = 1.9f,
                                 .first = rubble.dust,
                                 .last = rubble.dust.WithAlpha(0),
                                 .playsOnShow = true};
        const ParticleStyle chips{.sprites = {rubble.chip},
                                  .burst = 8,
                                  .life = {0.5f, 0.9f},
                                  .speed = {8, 24},
                                  .size = {0.2f, 0.45f},
                                  .spin = {-700, 700},
                                  .direction = 30,
                                  .cone = 28,
                                  .area = size,
                                  .gravity = {0, -20},
                                  .last = White.WithAlpha(0.5f),
                                  .playsOnShow = true};
        Effects::Emitter(debris, dust);
        Effects::Emitter(debris, chips);
    };
}

Ref<Collider> AddSolid(Ref<Node> node, Sprite sprite, Vec2 size) {
    // Made on the first call and shared by all props, so changing it for one would change it for
    // the rest.
    static const auto rough = std::make_shared<PhysicsMaterial>(1.2f);
    node->Add<Picture>(sprite, DrawOrder::Props);
    node->Add<Body>(BodyType::Dynamic, Mass)->SetGravityScale(1.5f);
    return node->Add<Collider>(BoxShape{size}, Contact::Solid, rough);
}

// T has to offer `destractable`, `destrSpeed` and `clip`. The script is returned so that a caller
// can set what only its own type has, as Plank does with the audio source.
template <class T>
Ref<T> AddBreakable(Ref<Node> node, Sprite sprite, Vec2 size, const Rubble& rubble, AudioClip sound) {
    AddSolid(node, sprite, size);
    const Ref<T> breakable = node->Add<T>();
    breakable->destractable = Debris(rubble, size);
    breakable->destrSpeed = BreakSpeed;
    breakable->clip = sound;
    return breakable;
}

void BuildCrate(Ref<Node> node) {
    AddBreakable<DestroyObj>(node, "Track/Props/crate", CrateSize, CrateRubble, "Sound/crate-break");
}

void BuildBrickBox(Ref<Node> node) {
    node->tag = Tag::BrickBox;
    AddBreakable<DestroyObj>(node, "Track/Props/bricks", CrateSize, BrickRubble, "Sound/stone-crumble");
}

void BuildBarrel(Ref<Node> node) {
    node->tag = Tag::Barrel;
    node->SetLayer(Layer::Barrels);
    const Ref<BarrelDestroy> barrel = node->Add<BarrelDestroy>();
    barrel->boxCollider2 = AddSolid(node, "Track/Props/barrel", BarrelSize);
    // The picture is added by AddSolid, so it can be fetched only after that call.
    barrel->spriteRenderer = node->Get<Picture>();
    barrel->circleCollider2D = node->Add<Collider>(CircleShape{BlastRadius}, Contact::Trigger);
    // The blast circle reaches 3 units and starts switched off, so that the barrel does not sense
    // everything around it while it is whole.
    barrel->circleCollider2D->SetEnabled(false);
    // The explosion is sized at 0.7 of the blast radius, that is 2.1, so the two change together.
    barrel->explosion = Effects::Explosion(BlastRadius * 0.7f);
}

// The breakable part is a child, while the audio source sits on the holder, so the sound does not
// depend on the plank's node staying alive. The source starts with an empty clip; the sound itself
// is stored in the script's `clip`.
Kind Plank(const char* sprite, Vec2 size, const Rubble& rubble) {
    return {size, [=, &rubble](Ref<Node> holder) {
                const Ref<Node> plank = holder->AddChild("Plank");
                AddBreakable<DestroyPlank>(plank, sprite, size, rubble, "Sound/plank-break")->audioSource =
                    holder->Add<AudioSource>(AudioClip(), 0.6f);
            }};
}

}  // namespace

const Kind Crate{CrateSize, BuildCrate};
const Kind BrickBox{CrateSize, BuildBrickBox};
const Kind Barrel{BarrelSize, BuildBarrel};
// These run at start-up and keep references to the rubble tables, which are defined earlier in
// this file and so are built first.
const Kind Hurdle = Plank("Track/Props/hurdle", {1.4f, 1.4f}, HurdleRubble);
const Kind Post = Plank("Track/Props/post", {0.4f, 1.7f}, PlankRubble);
const Kind Beam = Plank("Track/Props/beam", {2.8f, 0.26f}, PlankRubble);

}  // namespace Destructibles

/*
 * Turns whatever hits a zombie into motion, blood, score and damage to the car. Saws, cars and
 * barrels act straight from the trigger, while shots and blasts arrive as the flags `isShot` and
 * `isBoom` and are worked off in `OnStep`. Either way the bodies are thrown or pushed, parts are
 * torn off and the zombie bleeds. `isKill` lets a zombie count once towards the streak, and
 * `isDam` makes the car pay for it once, so `Toss` has to run before `HurtCar` sets `isDam`.
 */
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Particles.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/DynamicObj/Ragdoll.h"
#include "Scripts/Effects/ExtraBonus.h"
#include "Scripts/Effects/RoadEffect.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Tags.h"

namespace {

constexpr Vec2 WalkVelocity{-2, 0}, BarrelImpulse{980, 150};
constexpr float BombLift = 80;
constexpr float CarDamage = 25, SawDamage = 20;
constexpr float ShotSpray = 10, BlastSpray = 60, SawSpray = 75;
constexpr int SawDrops = 100;
/// From this speed on, a car throws a zombie as high as it ever does.
constexpr float FullTossSpeed = 16;
/// A toss lies somewhere between these two: a share of the car's velocity, and a speed upwards.
constexpr Vec2 PuntedAhead{1.75f, 5.5f}, OverTheRoof{0.6f, 13};
/// Of a zombie's mass, what the car is slowed by.
constexpr float FeltShare = 0.2f;

constexpr float StreakWindow = 1.5f, HeadKillLock = 10;
constexpr int AnnouncedStreak = 3, LaughingStreak = 5, LongestStreak = 10;

}  // namespace

void Ragdoll::OnTriggerBegin(const Collider& other) {
    if (other.HasTag(Tag::Saw)) {
        ToggleRagdoll(true);
        // `Toss` sorts the bodies into attached and loose ones, so the tearing has to come first.
        TearOff(Blow::Saw);
        Toss();
        // The style has to be in place before `Bleed` plays the particles.
        blood->style.cone = SawSpray;
        blood->style.burst = SawDrops;
        Bleed();
        KillSucEffect();
        Progress::Count(Achiev::SawKills);
        HurtCar(SawDamage);
    } else if (other.HasTag(Tag::Car)) {
        ToggleRagdoll(true);
        TearOff(Blow::Car);
        Toss();
        Bleed();
        KillSucEffect();
        HurtCar(CarDamage);
    } else if (other.HasTag(Tag::Barrel)) {
        ToggleRagdoll(true);
        // This branch calls neither `KillSucEffect` nor `HurtCar`, and leaves `isDam` alone, so a
        // car that hits the zombie afterwards still tosses it.
        TakeBlast(BarrelImpulse);
    }
}

void Ragdoll::OnStep() {
    if (id == WalkerKind) bodyRb->SetVelocity(WalkVelocity);
    // A shield keeps a shot out unless the piercing bonus is running. The handlers clear their own
    // flag, so that a hit is not taken again in the next step.
    if (isShot && (!isShield || ExtraBonus::instance->numBuster[ExtraBonusKind::PiercingBullets])) TakeShot();
    if (isBoom) TakeBlast({shotAccel, BombLift});
}

void Ragdoll::TakeShot() {
    Push({2 * shotAccel, 0});
    TearOff(Blow::Shot);
    blood->style.cone = ShotSpray;
    Bleed();
    KillSucEffect();
    Progress::Record(Achiev::ShotsInOneRace, ++countShoot);
    isShot = false;
}

void Ragdoll::TakeBlast(Vec2 impulse) {
    Push(impulse);
    TearOff(Blow::Blast);
    blood->style.cone = BlastSpray;
    Bleed();
    isBoom = false;
}

void Ragdoll::Push(Vec2 impulse) {
    // The impulse goes to the front body alone; a zombie without bodies is left as it is.
    if (!rbs.empty()) rbs.front()->AddImpulse(impulse);
}

// At racing speed a car is deep inside the limbs before their bodies exist, and the solver would tear them apart.
// So the first shove is worked out here, and the car pays for it with its momentum.
void Ragdoll::Toss() {
    if (isDam) return;
    Random& random = Random::Rules();
    const Ref<CarController> car = CarController::instance;
    const Vec2 drive = car->rb->Velocity();
    // A car at speed 8 gives a violence of 0.5. The flight then lies between (14, 2.75), punted
    // ahead, and (4.8, 6.5), over the roof. Above speed 16 the upward part grows no more, but the
    // forward part still follows the car.
    const float violence = Clamp01(glm::length(drive) / FullTossSpeed);
    const Vec2 toss = EaseTowards(PuntedAhead, OverTheRoof, random.Float(0, 1));
    const Vec2 flight = drive * toss.x + Vec2(0, toss.y * violence);
    const float spin = random.Float(250, 750) * violence;
    const Vec2 middle = Position() + Vec2(0, node->Scale().y);

    float mass = 0;
    for (const auto& body : rbs) {
        if (!body) continue;
        // A body with no `Ragdoll` above it has come off, and gets a scatter and a spin of its
        // own.
        const bool isLoose = !body->GetAbove<Ragdoll>();
        const Vec2 scatter = isLoose ? Vec2(random.Float(-1, 4), random.Float(1, 5)) * violence : Vec2(0);
        // The offset from the middle, turned by 90 degrees and multiplied by the spin in radians,
        // is the velocity of a point on a turning rigid body. Attached limbs thus start out as one
        // tumbling whole and do not pull at their joints.
        body->SetVelocity(flight + scatter + Rotated(body->Position() - middle, 90) * Radians(spin));
        body->SetAngularVelocity(isLoose ? random.Float(-900, 900) * violence : spin);
        mass += body->Mass();
    }
    car->Absorb(mass * FeltShare);
}

void Ragdoll::Bleed() {
    blood->Play();
    hitStar->Play();
    audioSource->pitch += changeVoice;
    audioSource->volume = Settings::EffectsVolume();
    Settings::Play(audioSource);
}

void Ragdoll::HurtCar(float damage) {
    isDirty = true;
    // The latch keeps a second touch by the same zombie from costing health again.
    if (!std::exchange(isDam, true)) CarController::instance->TakeDamage(damage);
}

void Ragdoll::KillSucEffect() {
    if (std::exchange(isKill, true)) return;
    const int streak = ++GameManager::countSucKill;
    // Each newly counted kill sets the window back to its full length.
    GameManager::timeKill = StreakWindow;

    const Ref<RoadEffect> banner = RoadEffect::instance;
    // Kills one and two stay silent, three and four get the banner, and from five on the laugh
    // joins in. While the voice is still speaking, a kill counts but is not announced.
    if (streak < AnnouncedStreak || banner->voice->IsPlaying()) return;
    banner->ShowKillNotice(killTitle1.Now(), killText1.Now() + std::to_string(streak));
    if (streak >= LaughingStreak) banner->voice->PlayOnce(laugh);
    if (streak == LongestStreak) GameManager::countSucKill = 0;
}

void Ragdoll::KillHeadEffect() {
    const Ref<RoadEffect> banner = RoadEffect::instance;
    if (isLimitShit || banner->voice->IsPlaying()) return;
    banner->ShowKillNotice(killTitle1.Now(), killText2.Now());
    banner->voice->PlayOnce(shit);
    isLimitShit = true;
    // An older pending call would lift the new lock too early.
    Cancel(&Ragdoll::StopLimitShit);
    CallAfter(&Ragdoll::StopLimitShit, HeadKillLock);
}

void Ragdoll::StopLimitShit() {
    isLimitShit = false;
    GameManager::countSucKill = 0;
}

#pragma once

#include <optional>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Phrase.h"
#include "Engine/Scene/Behaviour.h"

class Animation;
class AudioSource;
class Body;
class HingeJoint;
class LimbSolver;
class Particles;
class ZombieBlood;

/// A zombie: an animated skeleton until it is killed, and a jointed ragdoll from then on. Its node is tagged "Monster".
class Ragdoll : public Behaviour {
public:
    static constexpr int KindCount = 23, WalkerKind = 18, FirstShieldKind = 20;
    /// How a zombie loses its limbs.
    enum class Blow { Car, Shot, Saw, Blast };

    /// The head-kill banner is locked.
    static inline bool& isLimitShit = LaunchScoped(false);
    /// Added to the pitch of each kill sound.
    static inline float& changeVoice = LaunchScoped(0.f);
    /// Seconds for which a corpse goes on colliding with the player's car.
    static inline float& colTime = LaunchScoped(0.7f);
    /// A zombie has touched the player's car since the launch.
    static inline bool& isDirty = LaunchScoped(false);
    static inline int& raceKillCount = LaunchScoped(0);
    static inline int& totalKillCount = LaunchScoped(0);
    /// Gun shots that took effect in this race.
    static inline int& countShoot = LaunchScoped(0);

    /// The kind, from 1.
    int id = 1;
    /// Only piercing bullets knock it back.
    bool isShield = false;
    /// Whoever shoots it or blows it up sets one of these before the kill. The next step deals the blow.
    bool isShot = false, isBoom = false;
    bool isDead = false;

    Ref<ZombieBlood> zombieBlood;
    Ref<Animation> animator;
    std::vector<Ref<LimbSolver>> solvers;
    /// Carries the standing zombie and its trigger.
    Ref<Body> bodyRb;
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<HingeJoint>> joints;
    /// The first one takes shots and blasts.
    std::vector<Ref<Body>> rbs;
    /// What can be torn off: the head, then two other limbs.
    std::array<Ref<Node>, 3> parts;
    Ref<Node> mainSpine;
    /// Each of these may be absent.
    Ref<Node> spine1, spine2, wheel, itemPart;

    Ref<Particles> blood, hitStar, fire, fire_add;
    Ref<AudioSource> audioSource;
    AudioClip laugh, shit;
    Phrase killText1, killText2, killTitle1;

    /// Where that kind's `mainSpine` rests in its skeleton.
    static std::optional<Vec2> SpineOffset(int kind);

    void OnCreate() override;
    void OnStep() override;
    void OnLateFrame() override;
    void OnTriggerBegin(const Collider& other) override;

    /// The first call with true is the kill.
    void ToggleRagdoll(bool ragdollOn);
    void TearOff(Blow blow);

private:
    void CountKill();
    void Collapse();
    void Loosen(Ref<Node> piece);
    void Push(Vec2 impulse);
    void Toss();
    Sequence CollisionOff();

    void TakeShot();
    void TakeBlast(Vec2 impulse);
    void Bleed();
    void HurtCar(float damage);

    void KillSucEffect();
    void KillHeadEffect();
    void StopLimitShit();

    /// Where each jointed limb sits on the one that carries it.
    std::vector<std::pair<Ref<HingeJoint>, Vec2>> sockets;
    float shotAccel = 0;
    /// It has hurt the car; it has been counted in the kill streak.
    bool isDam = false, isKill = false;
};

/*
 * Sets zombies in front of cars with different weapons and checks what each shot costs, whom it
 * kills and which achievements it counts. Ammunition is set by hand after the race starts, so the
 * counts don't depend on upgrades. The gun, flame, bomb and saw each have a test of their own.
 * Short waits separate the moment a weapon is triggered from the moment its effect lands.
 */
#include "Engine/Graphics/Particles.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Car/Projectile.h"
#include "Scripts/Car/Saw.h"
#include "Scripts/Game/Progress.h"
#include "Tests/Support/Graveyard.h"

class WeaponTest : public Graveyard {
protected:
    static const std::string& AmmoShown() { return CarManager::instance->patrons->Shown(); }
};

TEST_F(WeaponTest, TheGunSpendsOneRoundAZombieUntilItIsEmpty) {
    Start({.level = 2, .car = 0, .upgrades = Upgraded::Max});
    EXPECT_EQ(AmmoShown(), "21");
    Weapon::SetAmmunition(2);
    const auto first = Raise(20), second = Raise(24), third = Raise(27);
    // The extra trigger gives the first zombie one more collider to be noticed by. It must not
    // cost a second round, or the second zombie would survive.
    first->node->Add<Collider>(CircleShape{1, {0.3f, 1}}, Contact::Trigger);
    game.Press(Gas);
    ASSERT_TRUE(game.WaitUntil([&] { return second->isDead; }, 5));
    // Two rounds clear two zombies before the car touches them. The third has to be run over,
    // which is what costs health.
    EXPECT_EQ(HealthLost(), 0);
    ASSERT_TRUE(game.WaitUntil([&] { return third->isDead; }, 5));
    EXPECT_GT(HealthLost(), 0);
    EXPECT_EQ(AmmoShown(), "0");
    EXPECT_EQ(Progress::Counter(Achiev::ShotsInOneRace), 2);
}

TEST_F(WeaponTest, AShieldedZombieFallsToTheGunButOnlyPiercingBulletsKnockItBack) {
    StartWith(0);
    Weapon::SetAmmunition(1);
    const auto zombie = Raise(6, Ragdoll::FirstShieldKind);
    game.Wait(1);
    ASSERT_TRUE(zombie->isDead);
    EXPECT_EQ(Ragdoll::countShoot, 0);
    // The dead body's place serves as the mark. The bonus must then throw that same body more than
    // 2 further on.
    const float fallen = zombie->spine1->Position().x;

    for (int part = 0; part < 3; ++part) ExtraBonus::instance->GetChant(ExtraBonusKind::PiercingBullets);
    game.Wait(1);
    EXPECT_EQ(Ragdoll::countShoot, 1);
    EXPECT_GT(zombie->spine1->Position().x, fallen + 2);
}

TEST_F(WeaponTest, TheFlameBurnsOnUntilAWhileAfterTheLastZombie) {
    StartWith(Weapon::FlamethrowerCar);
    Weapon::SetAmmunition(5);
    const auto flame = Scene::Find<Weapon>()->gunShot->Get<Particles>();
    const auto zombie = Raise(7);
    // The flame needs time to kill: the zombie is still alive right after it appears and burning
    // 0.7 seconds later.
    EXPECT_FALSE(zombie->isDead);
    game.Wait(0.7f);
    EXPECT_TRUE(zombie->isDead && zombie->fire->IsPlaying());
    Raise(7);
    // The second zombie restarts the wait. The flame is still on 1.2 seconds after it appears and
    // out by 1.6.
    game.Wait(1.2f);
    EXPECT_TRUE(flame->IsPlaying());
    game.Wait(0.4f);
    EXPECT_FALSE(flame->IsPlaying());
    EXPECT_EQ(Stored::FlameCount.Get(), 2);
    EXPECT_EQ(Progress::Counter(Achiev::FlameShots), 2);
}

TEST_F(WeaponTest, TwoZombiesAtOnceCostTwoRoundsButOneBombWhichWaitsOutAPauseAndBurstsOnce) {
    StartWith(Weapon::BombLauncherCar);
    Weapon::SetAmmunition(5);
    // With no gap between them, both zombies come into range together. That costs two rounds, 5 -
    // 2 = 3, while a single bomb flies.
    PutCrowd(9, 2, 0);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Scene::Find<Projectile>()); }, 1));
    game.HitKey(Key::Escape);
    game.Frame();
    const Vec2 paused = Scene::Find<Projectile>()->Position();
    game.Wait(1);
    EXPECT_EQ(Scene::Find<Projectile>()->Position(), paused);

    game.Tap("Settings::ContinueGame");
    game.Wait(1);
    // A burst bomb must be gone from the scene, or it could go off again.
    EXPECT_FALSE(Scene::Find<Projectile>());
    EXPECT_EQ(Ragdoll::raceKillCount, 1);
    EXPECT_EQ(AmmoShown(), "3");
    EXPECT_EQ(Progress::Counter(Achiev::BombShots), 2);
}

TEST_F(WeaponTest, TheSawTakesTheHeadRevsUpAndCountsADeadZombieAgain) {
    constexpr int Reaper = 10;
    StartWith(Reaper);
    const auto saw = Scene::Find<Saw>();
    const auto sound = saw->Get<AudioSource>();
    const auto zombie = Raise(20);
    game.Press(Gas);
    ASSERT_TRUE(game.WaitUntil([&] { return zombie->isDead; }, 5));
    // The head no longer has a ragdoll above it in the tree, so it has been cut loose.
    EXPECT_FALSE(zombie->parts[0]->GetAbove<Ragdoll>());
    EXPECT_EQ(Banner(), "Nailed it!");
    EXPECT_EQ(Progress::Counter(Achiev::SawKills), 1);

    // The contact is repeated by hand on the dead zombie. It counts as another saw kill, but the
    // total health lost stays at 20.
    zombie->OnTriggerBegin(*saw->Get<Collider>());
    EXPECT_EQ(Progress::Counter(Achiev::SawKills), 2);
    EXPECT_NEAR(HealthLost(), 20, 0.01f);
    // The peak is looked for first, because the pitch sinks back to its resting value within the
    // following seconds.
    EXPECT_TRUE(game.WaitUntil([&] { return sound->pitch > saw->step + 1.5f; }, 1));
    game.Wait(2);
    EXPECT_NEAR(sound->pitch, saw->step + 1, 0.02f);
}

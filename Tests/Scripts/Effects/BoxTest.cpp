/*
 * Lets the car take boxes and checks what they give, how long it lasts and whether it is undone.
 * Fixed boxes are taken as in a race; for random ones a rigged draw picks the effect, so the
 * outcome is known. RoadEffect keeps one slot per effect with an icon and a timer, and the tests
 * read these along with the car or the zombies. Waits are chosen to fall just before or after an
 * effect ends.
 */
#include "Engine/Graphics/Particles.h"
#include "Engine/Ui/Slider.h"
#include "Scenes/Templates/Pickups.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Game/Progress.h"
#include "Tests/Support/Graveyard.h"

class BoxTest : public Graveyard {
protected:
    // The order must match that of RandomEffects, since a slot is used as an index into it.
    enum Slot { Jupiter, Moon, Huge, Little };

    /// A random box that has no choice.
    static void Draw(Slot slot) {
        RoadEffect::Effects same;
        // Every entry holds the same effect, so the random choice can have just one result.
        same.fill(Pickups::RandomEffects()[slot]);
        RoadEffect::instance->ShowBoxNotice(same);
    }
};

TEST_F(BoxTest, EachFixedBoxActsOnceThoughBodyAndWheelsAllTouchIt) {
    StartWith(0);
    Car().boost = 0;
    Take(Pickups::Box(BoxId::Nitro));
    // The tolerance covers the little that the steady refill may add.
    EXPECT_NEAR(Car().boost, Car().startBoost, 0.1f);

    Car().curHealth = Car().maxHealth * 0.1f;
    Car().smokeDark->Play();
    Take(Pickups::Box(BoxId::Health));
    // The box adds half the full health: 0.1 + 0.5 = 0.6. A second one would reach 1.1 and is held
    // at the maximum.
    EXPECT_FLOAT_EQ(GameManager::instance->armorInd->fill, 0.6f);
    EXPECT_FALSE(Car().smokeDark->IsPlaying());
    Take(Pickups::Box(BoxId::Health));
    EXPECT_EQ(Car().curHealth, Car().maxHealth);

    while (Car().countRocket > 0) Car().StartRocket();
    Take(Pickups::Box(BoxId::Rockets));
    EXPECT_EQ(GameManager::instance->rocketCount->Shown(), "2");
    EXPECT_FALSE(CarManager::instance->pushBut[PushBut::NoRockets]->IsEnabled());

    Take(Pickups::Box(BoxId::Ammo));
    EXPECT_EQ(CarManager::instance->patrons->Shown(), "3");

    const int before = Stored::Money.Get();
    Take(Pickups::Box(BoxId::Money));
    const int paid = Stored::Money.Get() - before;
    // The sum is drawn at random from four amounts, so the label is compared with what was
    // actually paid.
    EXPECT_THAT(paid, testing::AnyOf(50, 100, 150, 200));
    EXPECT_EQ(GameManager::instance->caseMoney->Shown(), "+" + std::to_string(paid));
    game.Wait(0.3f);
    EXPECT_FALSE(Scene::Find<BoostBox>());
}

TEST_F(BoxTest, ARandomBoxIsCountedAnnouncedTimedAndUndone) {
    StartWith(0, [] { Stored::Achiev(int(Achiev::RandomBoxes)).Set(4); });
    Take(Pickups::Box(BoxId::Random));
    const RoadEffect& road = *RoadEffect::instance;
    // The slot is found by its active flag. If none were active, the index would lie past the end
    // and at() would throw.
    const size_t slot = std::ranges::find(road.isActiveEffect, true) - road.isActiveEffect.begin();
    const SharedEffect effect = Pickups::RandomEffects().at(slot);
    EXPECT_EQ(Progress::Counter(Achiev::RandomBoxes), 5);
    EXPECT_EQ(Banner(), effect->nameEffect.Now());
    game.Wait(0.3f);
    EXPECT_TRUE(road.audioSource->IsPlaying());
    EXPECT_FALSE(road.randomBonus[slot]->IsActive());

    // Together with the 0.3 seconds already spent, this stops 0.05 before half time. For an action
    // of 6 that is 2.95 seconds, with the timer close to 0.5.
    game.Wait(float(effect->action) / 2 - 0.35f);
    EXPECT_TRUE(road.randomBonus[slot]->IsActive());
    EXPECT_NEAR(road.ropeTimer[slot]->Value(), 0.5f, 0.02f);
    game.Wait(float(effect->action) / 2 + 0.4f);
    EXPECT_FALSE(road.randomBonus[slot]->IsActive());
    EXPECT_EQ(road.ropeTimer[slot]->Value(), 1);
}

TEST_F(BoxTest, ASlotDrawnAgainInItsLastMomentsLeavesNoIconBehind) {
    StartWith(0);
    for (int box = 0; box < 20; ++box) Draw(Huge);
    game.Wait(5.5f);
    // The second batch comes while the first is running out. Two seconds later no icon may be lit,
    // so it must not have begun a full term of its own.
    for (int box = 0; box < 20; ++box) Draw(Huge);
    game.Wait(2);
    for (const auto& icon : RoadEffect::instance->randomBonus) EXPECT_FALSE(icon->IsActive());
}

TEST_F(BoxTest, TheMoonStretchesAJumpWithoutLaunchingTheCarAndJupiterCutsItShort) {
    struct Jump {
        float height = 0, seconds = 0;
    };
    // Without a slot the jump is made under normal gravity and serves as the measure for the other
    // two.
    const auto jump = [&](int car, std::optional<Slot> slot) {
        StartWith(car);
        game.Press(Gas);
        game.Wait(4);
        if (slot) Draw(*slot);
        game.Wait(1);
        const float road = Car().Position().y;
        EXPECT_LT(road, 2);
        // All bodies get the same extra speed, so the wheels rise with the car and don't pull at
        // it. Adding to the current velocity keeps the car moving forward.
        for (const auto& body : Car().node->Collect<Body>()) body->SetVelocity(body->Velocity() + Vec2(0, 6));
        Jump made;
        // Height is sampled every 0.05 seconds until the car is back near the road. The limit of
        // 10 seconds ends a flight that wouldn't come down.
        do {
            game.Wait(0.05f);
            made = {std::max(made.height, Car().Position().y - road), made.seconds + 0.05f};
        } while (Car().Position().y > road + 0.05f && made.seconds < 10);
        game.Wait(4.5f);
        // By now a drawn effect has run out. It leaves a scale of 1, while a race without one
        // keeps 1.5.
        EXPECT_EQ(Car().rb->GravityScale(), slot ? 1 : 1.5f);
        return made;
    };
    for (const int car : {0, 12}) {
        const Jump earth = jump(car, {}), moon = jump(car, Moon), jupiter = jump(car, Jupiter);
        EXPECT_GT(moon.seconds, 2 * earth.seconds);
        EXPECT_LT(moon.height, 9);
        EXPECT_LT(jupiter.height, 0.5f * earth.height);
    }
}

TEST_F(BoxTest, SizeEffectsScaleTheZombiesInSightAndTheirVoices) {
    struct Case {
        Slot slot;
        float size, voice;
    };
    StartWith(0);
    for (const Case each : {Case{Huge, 1.4f, -0.2f}, Case{Little, 0.7f, 0.5f}}) {
        const auto zombie = Raise(20);
        const float size = zombie->node->Scale().x;
        Draw(each.slot);
        EXPECT_FLOAT_EQ(zombie->node->Scale().x, size * each.size);
        EXPECT_EQ(Ragdoll::changeVoice, each.voice);
        game.Wait(6.5f);
        // The size doesn't return exactly: 1.4 * 0.714 and 0.7 * 1.428 both make 0.9996. The
        // narrow tolerance tells this apart from 1.
        EXPECT_NEAR(zombie->node->Scale().x, size * 0.9996f, 1e-5f);
        EXPECT_EQ(Ragdoll::changeVoice, 0);
    }
}

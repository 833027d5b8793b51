/*
 * Drives a car over bridges, platforms, blocks and falling things, and measures when they give
 * way. Every test puts its own sections in place through a SubstituteTrack, which is made before
 * the race sets off and stays in scope while it runs. Reach then brings the car to a known spot,
 * from which times and distances are taken. The Cases table feeds both the timing test and the
 * last one, which strings all the sections together for the pilot and the rivals.
 */
#include "Scripts/Car/CarManager.h"
#include "Scripts/DynamicObj/Bridge.h"
#include "Scripts/DynamicObj/Icicle.h"
#include "Scripts/DynamicObj/RollingBall.h"
#include "Scripts/DynamicObj/RopeSegment.h"
#include "Scripts/DynamicObj/StoneRope.h"
#include "Tests/Support/HazardTest.h"

namespace {

// Stands for a piece that stays up. It is negative so that it cannot be mistaken for one of the
// times, the shortest of which is 0.3.
constexpr float Holds = -1;

struct Case {
    const char* section;
    /// When each piece starts to fall, in seconds from the front wheel's reaching the pit.
    std::vector<float> falls;
    /// Where the car sets off each piece in turn: the way from one to the next, whose time is added.
    float pitch = 0;
};

// The times follow the order in which the tagged pieces are found, with one entry for each piece.
// Where there is a pitch, they are the delay after the car has come to that piece; elsewhere they
// count from the lip for all pieces alike.
const Case Cases[] = {
    {R"({"lay": "bridge", "breaks": "near", "pace": 15})", {0.6f}},
    {R"({"lay": "bridge", "breaks": "far", "pace": 15})", {1.2f}},
    {R"({"lay": "bridge", "breaks": "random", "pace": 15})", {1.2f}},
    {R"({"lay": "cliffbridge", "count": 4, "pace": 15})", {0.35f, 0.35f, 0.35f, 0.35f}, 4},
    {R"({"lay": "platforms", "step": 0.05, "pace": 15})", {0.48f, 0.48f, 0.48f}, 9},
    {R"({"lay": "blocks", "pattern": 0, "pace": 15})", {0.78f, Holds, 0.78f, Holds}},
    {R"({"lay": "blocks", "pattern": 1, "pace": 15})", {Holds, 1.08f, Holds, 1.08f}},
    {R"({"lay": "blocks", "pattern": 2, "pace": 15})", {1.08f, 1.08f, 1.08f, 1.08f}},
    {R"({"lay": "blocks", "pattern": 3, "pace": 15})", {0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f}},
    {R"({"lay": "blocks", "pattern": 3, "full": true, "pace": 15})", {0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.1f, 2.4f}},
    {R"({"lay": "blocks", "pattern": 4, "full": true, "pace": 15})",
     {0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.7f, 3, 3.3f, 3.6f}},
    {R"({"lay": "ropebridge", "length": 6})", {Holds, Holds, Holds, Holds}},
};

// Doubled braces are how fmt writes a single one; only the innermost pair takes the name.
std::string OnFlat(const char* thing) {
    return fmt::format(R"({{"lay": "flat", "length": 60, "with": [{{"put": "{}"}}]}})", thing);
}

using CollapsesTest = HazardTest;

TEST_F(CollapsesTest, EachPieceFallsInItsTimeAndTheCarGetsAcross) {
    // The clock starts when the front wheel, 1.6 ahead of the car's position, is at the lip. A
    // fall is noticed once a piece is 0.4 below its starting height, and the 0.22 seconds that
    // this takes are subtracted again.
    constexpr float Lip = Beginning + 8, WheelAhead = 1.6f, Sunk = 0.4f, TimeToSink = 0.22f;
    for (const Case& each : Cases) {
        SCOPED_TRACE(each.section);
        const SubstituteTrack track(WithRunUp(each.section));
        SetOff();
        ASSERT_TRUE(Reach(Lip - WheelAhead));
        const auto pieces = Scene::FindTagged(Tag::Bridge);
        ASSERT_EQ(pieces.size(), each.falls.size());
        const double start = Clock::Now();
        const float speed = Car().rb->Velocity().x;
        std::vector<float> heights, fell(pieces.size(), Holds);
        for (const auto& piece : pieces) heights.push_back(piece->Position().y);
        // The observer holds references to locals of this loop, so it must be cleared before they
        // go. An ASSERT placed between here and the clearing would return early and leave it
        // dangling.
        game.observer = [&] {
            for (size_t index = 0; index < pieces.size(); ++index) {
                // Records the first moment only: a piece that has a time is skipped from then on.
                if (fell[index] != Holds || pieces[index]->Position().y > heights[index] - Sunk) continue;
                // With a pitch of 4 and a speed of 16, the piece at index 2 is reached 0.5 seconds
                // after the first. If it has sunk at 1.07, the result is 1.07 - 0.22 - 0.5 = 0.35.
                fell[index] = float(Clock::Now() - start) - TimeToSink - each.pitch * float(index) / speed;
            }
        };
        game.Wait(4.5f);
        game.observer = {};
        EXPECT_THAT(fell, testing::Pointwise(testing::FloatNear(0.12f), each.falls));
        EXPECT_GT(Car().Position().x, Lip + 80);
        EXPECT_EQ(Lost(Car()), 0);
        if (const Ref<Bridge> bridge = Scene::Find<Bridge>()) {
            EXPECT_TRUE(bridge->isFall);
            // The near hook is 0 and breaks at 0.6 seconds, the far one is 1 and breaks at 1.2, so
            // a time above 1 tells them apart. A random bridge may pick either. The hook that was
            // not picked must still be there.
            EXPECT_TRUE(bridge->random || bridge->randHook == (each.falls[0] > 1));
            EXPECT_TRUE(bridge->hook[size_t(1 - bridge->randHook)]->IsActive());
        }
    }
}

TEST_F(CollapsesTest, ACarThatStopsFallsInAndIsRevivedOnTheFarSide) {
    for (const char* section :
         {R"({"lay": "bridge", "breaks": "far"})", R"({"lay": "cliffbridge"})", R"({"lay": "platforms"})",
          R"({"lay": "blocks", "pattern": 2})", R"({"lay": "blocks", "pattern": 4})"}) {
        SCOPED_TRACE(section);
        const SubstituteTrack track(WithRunUp(section));
        SetOff();
        ASSERT_TRUE(Reach(Beginning + 14));
        // Read while the car is still on the pieces. It relies on the last piece found being the
        // furthest along the track.
        const float lastPiece = Scene::FindTagged(Tag::Bridge).back()->Position().x;
        game.Release(Gas);
        // Every body of the car is halted, not just the chassis, so that turning wheels cannot
        // carry it on across the pit.
        for (const auto& body : Car().node->Collect<Body>()) {
            body->SetVelocity({});
            body->SetAngularVelocity(0);
        }
        ASSERT_TRUE(game.WaitUntil([] { return Car().isWaiting; }, 8));
        EXPECT_GT(CarManager::instance->respCarPoint->Position().x, lastPiece + 6);
    }
}

TEST_F(CollapsesTest, ARopeBridgeDoesNotThrowTheCar) {
    const SubstituteTrack track(WithRunUp(R"({"lay": "ropebridge", "length": 30})"));
    SetOff();
    ASSERT_TRUE(Reach(Beginning));
    // The wait is meant to run out: the car must not tilt by more than 15 either way within three
    // seconds. The check on the eleventh piece then shows that the car really was on the bridge.
    EXPECT_FALSE(game.WaitUntil([] { return std::abs(SignedAngle(Car().node->Angle())) > 15; }, 3));
    EXPECT_TRUE(Scene::FindTagged(Tag::Bridge)[10]->Get<RopeSegment>()->isPlay);
}

TEST_F(CollapsesTest, RocksAndIceMeetTheCarAndAreLeftBehind) {
    const struct {
        const char* thing;
        float lost;
        // Asked twice: it must be false before the car arrives and true 55 further on. For the
        // icicles the first answer also proves that there were some to begin with.
        std::function<bool()> hasActed;
    } things[] = {
        {"stone", 0, [] { return Scene::Find<StoneRope>()->isDust; }},
        {"boulder", 3,
         [] {
             const Ref<RollingBall> ball = Scene::Find<RollingBall>();
             return ball->isCol && ball->Position().x < Car().Position().x;
         }},
        {"icicles", 0, [] { return !Scene::Find<Icicle>(); }},
    };
    for (const auto& each : things) {
        SCOPED_TRACE(each.thing);
        const SubstituteTrack track(WithRunUp(OnFlat(each.thing)));
        SetOff();
        ASSERT_TRUE(Reach(Beginning));
        EXPECT_FALSE(each.hasActed());
        ASSERT_TRUE(Reach(Beginning + 55));
        EXPECT_TRUE(each.hasActed());
        EXPECT_NEAR(Lost(Car()), each.lost, 0.1f);
    }
}

TEST_F(CollapsesTest, TheGoodPilotAndTheRivalsGetThroughThemAll) {
    std::string sections = OnFlat("stone") + ", " + OnFlat("boulder") + ", " + OnFlat("icicles");
    for (const Case& each : Cases) sections += std::string(", ") + each.section + R"(, {"lay": "flat"})";
    const SubstituteTrack track(WithRunUp(sections));
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        // The level changes with the seed: 3, 6 and 9 race level 4; 1, 4, 7 and 10 race level 10;
        // 2, 5 and 8 race level 30.
        ExpectAllToGetThrough({.level = std::array{4, 10, 30}[size_t(seed % 3)]}, seed);
    }
}

}  // namespace

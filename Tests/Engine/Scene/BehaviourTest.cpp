/*
 * Pins down when the engine calls a behaviour: the order of callbacks within a frame, and what
 * hiding, stopping time, destroying and reloading do to pending calls and sequences. Tellers write
 * each callback into the shared story, whose order is then compared; the Counter tallies frames,
 * calls and laps instead. The expected numbers rest on 50 frames a second, with one frame already
 * run by the launch.
 */
#include <gmock/gmock.h>

#include "Tests/Support/SceneTest.h"

using testing::ElementsAre;

namespace {

auto& story = LaunchScoped<std::vector<std::string>>();

class Teller : public Behaviour {
public:
    void Tell(const std::string& event) { story.push_back(node->name + " " + event); }
    void OnCreate() override { Tell("create"); }
    void OnStart() override {
        Tell("start");
        CallAfter(&Teller::Called, 0);
    }
    void OnStep() override { Tell("step"); }
    void OnFrame() override { Tell("frame"); }
    void OnLateFrame() override { Tell("late"); }
    void Called() { Tell("call"); }
};
class EarlyTeller : public Teller {};

class Counter : public Manager<Counter> {
public:
    int calls = 0, laps = 0, frames = 0;
    Ref<Node> needed;

    void OnFrame() override { ++frames; }
    void Count() { ++calls; }
    // Adds 100 so that a call which should have been cancelled stands out from those of Count.
    void Other() { calls += 100; }
    Sequence Lap() {
        // A lap is counted after its wait, so 0.5 s gives 5 laps, the first at 0.1 s.
        for (;; ++laps) co_await Seconds(0.1f);
    }
    Sequence Touch() {
        co_await Seconds(0.1f);
        needed->SetActive(false);
        ++laps;
    }
};

class BehaviourTest : public SceneTest {
protected:
    Ref<Counter> LaunchCounter() {
        Launch([](Ref<Node> scene) { scene->AddChild("counter")->Add<Counter>(); });
        return Counter::instance;
    }
};

TEST_F(BehaviourTest, TwoScenesLoadTogetherAndFollowTheStartOrder) {
    // Scene b is loaded first and becomes the active one, yet a leads in every phase because its
    // start order puts EarlyTeller ahead. Each phase finishes in both scenes before the next
    // begins.
    Launch({{"Empty", [](Ref<Node>) {}},
            {"b", [](Ref<Node> scene) { scene->Add<Teller>(); }},
            {"a", [](Ref<Node> scene) { scene->Add<EarlyTeller>(); }, StartOrder<EarlyTeller>()}});
    // Stopped time does not hold back a scene's first frame: its step and its call with zero delay
    // still appear in the story.
    Clock::SetTimeScale(0);
    Scene::Load(1);
    Scene::Add(2);
    NextFrame();
    EXPECT_EQ(Scene::ActiveName(), "b");
    EXPECT_THAT(story, ElementsAre("a create", "b create", "a start", "b start", "a step", "b step", "a frame",
                                   "b frame", "a call", "b call", "a late", "b late"));
}

TEST_F(BehaviourTest, CreationWaitsForShowingAndTheStartForEnabling) {
    Ref<Teller> teller;
    Launch([&](Ref<Node> scene) {
        scene->AddChild("x")->BuildWhenShown([&](Ref<Node> node) {
            teller = node->Add<Teller>();
            // Disabling it inside the builder comes too late to stop the creation, which happens
            // on adding, but in time to hold back the start.
            teller->SetEnabled(false);
        });
    });
    EXPECT_FALSE(teller);
    EXPECT_FALSE(Scene::FindNamed("x"));
    // Showing the node runs the builder at once, without waiting for a frame.
    Scene::FindNamed("Test")->Child(0)->SetActive(true);
    EXPECT_THAT(story, ElementsAre("x create"));
    NextFrame();
    EXPECT_EQ(story.size(), 1u);
    teller->SetEnabled(true);
    NextFrame();
    EXPECT_THAT(story, ElementsAre("x create", "x start", "x step", "x frame", "x call", "x late"));
}

TEST_F(BehaviourTest, HidingEndsSequencesAndFramesButNotCalls) {
    const auto counter = LaunchCounter();
    counter->Run(counter->Lap());
    counter->CallEvery(&Counter::Count, 0.1f, 0.1f);
    counter->CallAfter(&Counter::Other, 0.1f);
    counter->Cancel(&Counter::Other);
    Wait(0.5f);
    const int frames = counter->frames;
    counter->node->SetActive(false);
    Wait(0.5f);
    counter->node->SetActive(true);
    Wait(0.5f);
    // The laps stay at the 5 from before the hiding, as the sequence does not resume when shown
    // again. The repeating call runs through all 1.5 s and reaches 15, and frames count only in
    // the two visible stretches.
    EXPECT_EQ(counter->laps, 5);
    EXPECT_EQ(counter->calls, 15);
    EXPECT_EQ(counter->frames, frames + 25);
}

TEST_F(BehaviourTest, TimeScaleZeroStopsCallsAndWaitsButNotFrames) {
    const auto counter = LaunchCounter();
    counter->Run(counter->Lap());
    counter->CallAfter(&Counter::Count, 0);
    Clock::SetTimeScale(0);
    Wait(1);
    EXPECT_EQ(counter->laps + counter->calls, 0);
    // 50 frames from the wait and one from the launch.
    EXPECT_EQ(counter->frames, 51);
}

TEST_F(BehaviourTest, ASequenceThatOutlivesItsTargetEndsAloneWithOneLine) {
    const auto counter = LaunchCounter();
    counter->needed = counter->node->AddChild("target");
    counter->Run(counter->Touch());
    Scene::Destroy(counter->needed);
    // Destroying takes effect with the next frame, so the reference holds until then.
    EXPECT_TRUE(counter->needed);
    NextFrame();
    // A new node may reuse the place of the destroyed one, and the old reference must not come to
    // point at it.
    counter->node->AddChild("takes the slot");
    EXPECT_FALSE(counter->needed);

    Log::Redirect([](std::string_view line) { story.emplace_back(line); });
    Wait(0.5f);
    Log::Redirect({});
    expectedFaults = 1;
    EXPECT_THAT(story, ElementsAre(testing::HasSubstr("Counter on \"counter\"")));
    // The sequence wakes at 0.1 s and fails on the missing target, before its count. The counter
    // itself lives on: 1 + 1 + 25 frames.
    EXPECT_EQ(counter->laps, 0);
    EXPECT_EQ(counter->frames, 27);
}

TEST_F(BehaviourTest, AReloadEndsTheOldManagerWithAllItHadPending) {
    const auto old = LaunchCounter();
    old->Run(old->Lap());
    old->CallAfter(&Counter::Count, 0.1f);
    Scene::Load(0);
    Wait(0.5f);
    EXPECT_FALSE(old);
    // The instance is now the new scene's manager, which inherits neither the lap sequence nor the
    // delayed call.
    EXPECT_EQ(Counter::instance->laps + Counter::instance->calls, 0);
}

TEST_F(BehaviourTest, ReparentingAndSpawningKeepThePlaceInTheWorld) {
    const auto parent = LaunchCounter()->node;
    parent->SetLocalPosition({3, 4});
    parent->SetLocalAngle(-90);
    parent->SetLocalScale(0.5f);
    EXPECT_EQ(parent->Angle(), 270);
    const auto child = Scene::Spawn([](Ref<Node> node) { node->Add<Teller>(); }, {10, 1}, parent);
    EXPECT_THAT(story, ElementsAre("Spawned create"));
    // The first pass checks the child under its turned and shrunken parent, the second after the
    // detach that closes the first.
    for (int pass = 0; pass < 2; ++pass, child->Detach()) {
        EXPECT_LT(glm::distance(child->Position(), Vec2(10, 1)), 1e-4f);
        EXPECT_EQ(child->Angle(), 0);
        EXPECT_EQ(child->Scale(), Vec2(1));
    }
}

}  // namespace

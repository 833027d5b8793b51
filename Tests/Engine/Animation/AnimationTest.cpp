/*
 * Plays clips and bends a limb on a node in a launched scene, then reads the node's transform
 * after a stretch of game time. The fixture makes one fresh node for each test, and the tests add
 * their components to it.
 */
#include "Engine/Animation/Animation.h"

#include "Engine/Animation/LimbSolver.h"
#include "Tests/Support/SceneTest.h"

namespace {

class AnimationTest : public SceneTest {
protected:
    void SetUp() override {
        Launch([&](Ref<Node> scene) { node = scene->AddChild("animated"); });
    }

    Ref<Node> node;
};

TEST_F(AnimationTest, AClipStartedWhileHiddenWaitsThenPlaysAndHoldsItsLastFrame) {
    int cues = 0;
    const auto animation = node->Add<Animation>();
    animation->Define("Slide").X(node, {{0, 2}, {1, 4, Ease::Linear}}).Event(0.3f, [&] { ++cues; });
    node->SetActive(false);
    animation->Play("Slide");
    Wait(1);
    // The hidden second has not moved the clip on: the node stands at its first key.
    EXPECT_EQ(node->LocalPosition().x, 2);
    node->SetActive(true);
    Wait(0.5f);
    // Half a second into a linear second from 2 to 4 gives 3.
    EXPECT_NEAR(node->LocalPosition().x, 3, 1e-4f);
    Wait(2);
    EXPECT_EQ(node->LocalPosition().x, 4);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(cues, 1);
}

TEST_F(AnimationTest, OnlyUnscaledClipsGoOnAtTimeScaleZero) {
    const auto scaled = node->Add<Animation>();
    const auto unscaled = node->Add<Animator>();
    scaled->Define().X(node, {{0, 0}, {1, 1}});
    unscaled->Define("Up").Y(node, {{0, 0}, {1, 1}});
    unscaled->DefineBool("Raised", "Up", "Up");
    unscaled->isUnscaled = true;
    Clock::SetTimeScale(0);
    scaled->Play();
    unscaled->SetBool("Raised", true);
    Wait(2);
    // Setting the value that is already set must not start the clip again, which would take y back
    // from 1.
    unscaled->SetBool("Raised", true);
    EXPECT_EQ(node->LocalPosition(), Vec2(0, 1));
}

TEST_F(AnimationTest, ALimbReachesItsTargetUnlessItsWeightIsZero) {
    // The scale sets local and world lengths apart, so a solver that mixed them would miss the
    // target.
    node->SetLocalScale(0.1f);
    const auto solver = node->Add<LimbSolver>();
    solver->upper = node->AddChild("thigh");
    solver->lower = solver->upper->AddChild("shin", {1, -4});
    solver->tip = solver->lower->AddChild("foot", {0, -4});
    solver->target = node->AddChild("target", {5, 0});
    solver->weight = 0;
    NextFrame();
    EXPECT_EQ(solver->upper->Angle(), 0);
    solver->weight = 1;
    NextFrame();
    EXPECT_LT(glm::distance(solver->tip->Position(), solver->target->Position()), 1e-4f);
    // Hip and target are both at height 0, so this fixes the side to which the knee bends.
    EXPECT_GT(solver->lower->Position().y, 0);
}

}  // namespace

/*
 * Counts a particle source's live particles through emission, a pause, their end and a restart
 * after hiding.
 */
#include "Engine/Graphics/Particles.h"

#include "Tests/Support/SceneTest.h"

using ParticlesTest = SceneTest;

TEST_F(ParticlesTest, EmitForTheirDurationStandStillInAPauseAndGoWhenHidden) {
    const ParticleStyle style{.burst = 5, .rate = 100, .duration = 0.5f, .life = {2, 2}, .playsOnShow = true};
    Ref<Particles> dust;
    Launch([&](Ref<Node> scene) { dust = scene->AddChild("dust")->Add<Particles>(style); });
    EXPECT_EQ(dust->Count(), 5);
    Wait(1);
    EXPECT_FALSE(dust->IsPlaying());
    Clock::SetTimeScale(0);
    Wait(3);
    // The burst of 5 and half a second at 100 a second make 55; the 3 s wait outlasts their life
    // of 2 s but passes at time scale 0.
    EXPECT_NEAR(dust->Count(), 55, 2);
    Clock::SetTimeScale(1);
    Wait(2);
    EXPECT_EQ(dust->Count(), 0);

    dust->Play();
    dust->node->SetActive(false);
    EXPECT_EQ(dust->Count(), 0);
    dust->node->SetActive(true);
    Wait(0.2f);
    // Showing the node starts over: 5 at once and 20 in 0.2 s.
    EXPECT_NEAR(dust->Count(), 25, 2);
}

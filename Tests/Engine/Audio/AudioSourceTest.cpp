/*
 * Checks which sounds reach the speaker, and from what position, as a source is played, paused,
 * hidden or destroyed. The fixture is itself the speaker: it registers with the host before the
 * launch and keeps the latest set of audible sounds in `heard`, which the tests read after letting
 * time pass.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Core/Assets.h"
#include "Tests/Support/SceneTest.h"

namespace {

class AudioSourceTest : public SceneTest, Speaker {
protected:
    AudioSourceTest() {
        host.speaker = this;
        Launch([this](Ref<Node> root) { source = root->AddChild("Source")->Add<AudioSource>(music, 0.5f); });
    }
    // The base class outlives this class's members, so the runtime is ended here, while `heard`
    // and the speaker can still be called.
    ~AudioSourceTest() override { runtime.reset(); }
    // Each call replaces the last set, and the copy is needed because a span owns nothing.
    void Play(std::span<const Playback> audible) override { heard.assign(audible.begin(), audible.end()); }

    const AudioClip music = "Music/victory", effect = "Sound/explosion";
    Ref<AudioSource> source;
    std::vector<Playback> heard;
};

TEST_F(AudioSourceTest, PlaysForItsLengthOverItsPitchWhateverTheTimeScale) {
    Clock::SetTimeScale(0);
    source->pitch = 2;
    source->Play();
    // At pitch 2 the clip lasts half its length; the two waits look 0.05 s before that end and
    // 0.05 s after it.
    Wait(music.Length() / 2 - 0.05f);
    EXPECT_TRUE(source->IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(heard.empty());

    source->loops = true;
    source->Play();
    Wait(music.Length() * 1.25f);
    ASSERT_EQ(heard.size(), 1u);
    // 1.25 lengths of time at pitch 2 play 2.5 lengths of the clip, so the third round is halfway
    // through.
    EXPECT_NEAR(heard[0].position, music.Length() / 2, 0.1f);
}

TEST_F(AudioSourceTest, GoesOnFromWhereItWasPausedOrHeldButOtherwiseRestarts) {
    source->Play();
    Wait(0.5f);
    source->Pause();
    Wait(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(heard.empty());

    source->Play();
    Clock::Hold(true);
    Wait(1);
    EXPECT_TRUE(heard.empty());
    Clock::Hold(false);
    NextFrame();
    const Playback resumed = heard.at(0);
    // Only the first half second counts: neither the pause nor the held clock moves the position.
    EXPECT_NEAR(resumed.position, 0.5f, 0.001f);

    source->Play();
    NextFrame();
    ASSERT_EQ(heard.size(), 1u);
    // Playing a source that already plays starts a new playback, with another id, from the
    // beginning.
    EXPECT_NE(heard[0].id, resumed.id);
    EXPECT_EQ(heard[0].position, 0);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndFollowTheSourceButNeverLoop) {
    source->loops = true;
    source->PlayOnce(effect);
    source->PlayOnce(effect);
    NextFrame();
    source->volume = 0.5f;
    source->pitch = 1.5f;
    NextFrame();
    ASSERT_EQ(heard.size(), 2u);
    // The 0.5 given when the source was made, times the 0.5 set since.
    EXPECT_EQ(heard[1].volume, 0.25f);
    EXPECT_EQ(heard[1].pitch, 1.5f);

    source->volume = 0;
    NextFrame();
    EXPECT_TRUE(heard.empty());
    // At volume 0 the sounds are not passed to the speaker, yet they still run towards their end.
    EXPECT_TRUE(source->IsPlaying());
    Wait(effect.Length());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, IsSilentWhileHiddenAndOnceDestroyed) {
    source->playsOnShow = true;
    source->Play();
    source->node->SetActive(false);
    source->PlayOnce(effect);
    EXPECT_FALSE(source->IsPlaying());

    source->node->SetActive(true);
    NextFrame();
    // The one sound is the music begun by showing the node; the one-shot asked for while hidden
    // does not turn up late.
    EXPECT_EQ(heard.size(), 1u);
    Scene::Destroy(source->node);
    Wait(2 * Clock::StepTime);
    EXPECT_TRUE(heard.empty());
}

TEST(AudioClipTest, AnUnknownNameIsAnAssetError) { EXPECT_THROW(AudioClip("Sound/no-such-sound"), AssetError); }

}  // namespace

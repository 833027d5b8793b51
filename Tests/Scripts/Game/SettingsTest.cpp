/*
 * Changes volumes, mutes and language through the settings window and checks what is heard, shown
 * and stored, also after a kill. Volumes are read from the audio sources in the scene, with the
 * music kept apart from the effects. A mute is stored on its own, next to the volume, so either
 * can change without the other.
 */
#include "Scripts/Game/Settings.h"

#include "Engine/Ui/Slider.h"
#include "Localization/Localization.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/RaceRun.h"

using testing::Contains;

namespace {

class SettingsTest : public GameTest {
protected:
    void Open() {
        game.Tap("Menu::OpenSettings(true)");
        game.Wait(0.5f);
    }
    /// Of every source but the music's, hidden ones included.
    static float LoudestEffect() {
        float loudest = 0;
        for (const auto& source : Scene::Root()->Collect<AudioSource>(Hidden::Include)) {
            if (source != Settings::instance->music) loudest = std::max(loudest, source->volume);
        }
        return loudest;
    }
};

TEST_F(SettingsTest, MutesVolumesAndLanguageSurviveAKill) {
    StartInLobby();
    Open();
    EXPECT_THAT(VisibleTexts(), Contains("70%").Times(2));
    game.Tap("Settings::GetSoundVolume(1)");
    const float chosen = Settings::instance->musicSlider->Value();
    EXPECT_NE(chosen, Settings::FirstVolume);
    // Moving the slider stores nothing yet. The window is closed just before the kill, and the
    // chosen volume has to be there at the next launch.
    EXPECT_FALSE(Stored::Music.Exists());

    game.Tap("Settings::GetMenuSound");
    game.Tap("Settings::OpenLanguage(true)");
    game.Tap("Settings::ChangeLanguage(8)");
    EXPECT_THAT(VisibleTexts(), Contains("AJUSTES"));
    game.Tap("Menu::OpenSettings(false)");
    game.Kill();

    LaunchIntoLobby(game);
    EXPECT_EQ(Settings::instance->music->volume, chosen);
    EXPECT_TRUE(Settings::instance->music->IsPlaying());
    EXPECT_TRUE(Settings::instance->soundOffImg->IsActive());
    EXPECT_FALSE(Settings::instance->musicOffImg->IsActive());
    EXPECT_EQ(LoudestEffect(), 0);
    // Sources that are created later start from this static volume, so it has to be muted along
    // with those already in the scene.
    EXPECT_EQ(AudioSource::firstVolume, 0);
    EXPECT_THAT(VisibleTexts(), Contains("GARAJE"));
}

TEST_F(SettingsTest, MovingASliderUnmutesWithoutStoring) {
    StartInLobby();
    Open();
    game.Tap("Settings::GetMenuSound");
    game.Tap("Settings::GetSoundVolume(0)");
    EXPECT_FALSE(Settings::noSound);
    EXPECT_FALSE(Settings::instance->soundOffImg->IsActive());
    EXPECT_EQ(LoudestEffect(), Settings::instance->sfxSlider->Value());
    // A stored 1 means muted. The slider brings the sound back for now, but leaves the stored
    // choice as the mute button set it.
    EXPECT_EQ(Stored::SoundOn.Get(), 1);
}

TEST_F(SettingsTest, TheDeviceChoosesTheLanguageUnlessThePlayerHas) {
    struct Case {
        const char* device;
        int stored, expected;
    };
    // A stored -1 stands for no choice. Then "uk" gives 7 and "zh" falls back to 0. A stored 3
    // wins over "pt", while 9 is no valid choice, so "ja" decides and gives 4.
    for (const auto [device, stored, expected] : {Case{"uk", -1, 7}, {"zh", -1, 0}, {"pt", 3, 3}, {"ja", 9, 4}}) {
        game.device.language = device;
        // Stored values outlast each round, so the entry has to be deleted, and not just left
        // alone, for a case without a choice.
        Given([&] { stored < 0 ? Stored::Language.Delete() : Stored::Language.Set(stored); });
        game.Launch();
        game.Frame();
        EXPECT_EQ(Localization::currentLanguage, expected) << device;
        game.Kill();
    }
}

TEST_F(SettingsTest, TheFirstRaceShowsNoMutedIconAndItsPauseIsSilent) {
    EnterRace(game, {});
    game.Wait(4);
    const auto settings = Settings::instance;
    EXPECT_TRUE(settings->music->IsPlaying());
    game.Tap("GameManager::OpenMenu(true)");
    game.Await("Settings::ContinueGame");
    EXPECT_FALSE(settings->musicOffImg->IsActive());
    EXPECT_FALSE(settings->soundOffImg->IsActive());
    for (const auto& source : Scene::Root()->Collect<AudioSource>()) {
        // The pause window's own source and the settings' sound may be heard. Everything else that
        // is still playing, the music included, must be at 0 until the race goes on.
        if (source->node->name == Settings::PauseWin || source == settings->sound || !source->IsPlaying()) continue;
        EXPECT_EQ(source->volume, 0) << source->clip.File();
    }
    game.Tap("Settings::ContinueGame");
    EXPECT_EQ(settings->music->volume, Settings::FirstVolume);
}

TEST_F(SettingsTest, AMutedBossRacePlaysItsMusicAndNoEffect) {
    EnterRace(game, {.level = 3}, [] {
        // The stored volume is above 0, so any silence must come from the mute and not from the
        // volume.
        Stored::Sound.Set(0.5f);
        Stored::SoundOn.Set(1);
    });
    Hire(game, Skill::Good);
    // Looks four times a second for 15 seconds of driving, so that effects which start during the
    // race are caught too.
    for (int look = 0; look < 60; ++look) {
        game.Wait(0.25f);
        for (const auto& source : Scene::Root()->Collect<AudioSource>()) {
            if (source != Settings::instance->music && source->IsPlaying()) {
                ASSERT_EQ(source->volume, 0) << source->clip.File();
            }
        }
    }
    EXPECT_EQ(Settings::instance->music->clip, AudioClip("Music/boss"));
}

}  // namespace

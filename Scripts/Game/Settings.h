#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Behaviour.h"

class Label;
class Slider;

/// The two volumes and mutes, what they do to the scene's sound sources, and the panels of the settings window.
class Settings : public Manager<Settings> {
public:
    static constexpr float FirstVolume = 0.701f;
    /// Sources on a node of this name go on sounding while the race is paused.
    static constexpr std::string_view PauseWin = "PauseWin";

    static inline bool& noSound = LaunchScoped(false);
    static inline bool& noMusic = LaunchScoped(false);
    /// The race is being left.
    static inline bool& isFading = LaunchScoped(false);
    /// The race's result is showing.
    static inline bool& isFinish = LaunchScoped(false);

    /// The interface's clicks.
    Ref<AudioSource> sound;
    Ref<AudioSource> music, victoryMusic, defeatMusic;
    /// The loot-box slots' sounds, which are enabled only while effects are on.
    std::vector<Ref<AudioSource>> chests;
    Ref<Node> soundOffImg, musicOffImg;
    Ref<Slider> sfxSlider, musicSlider;
    Ref<Label> sfxProcText, musicProcText;
    Ref<Node> setButtons, closeCredit, creditPanel, closeLanguage, languagePanel, attributions;
    bool isPause = false;

    // These three do nothing while effects are muted.
    static void Play(Ref<AudioSource> source);
    static void PlayOnce(Ref<AudioSource> source, AudioClip clip);
    /// A button's click, which is heard in a paused race too.
    static void Click();
    /// What the sliders stand at, muted or not.
    static float EffectsVolume();
    static float MusicVolume();

    void OnStart() override;
    void OnFrame() override;

    /// The effects' mute button in the lobby, that in a race, and the music's.
    void GetMenuSound();
    void GetLevelSound();
    void GetMusic();
    /// A slider has moved: 1 is the music's, any other the effects'.
    void GetSoundVolume(int i);
    void SaveSoundMusic();
    void PauseGame(bool pause);
    void ContinueGame();

    void OpenCredits(bool open);
    void OpenLanguage(bool open);
    void OpenAttributions(bool open);
    void ChangeLanguage(int i);

private:
    float EffectsLevel() const { return noSound ? 0 : sfxProc; }
    float MusicLevel() const { return noMusic ? 0 : musicProc; }
    void SetEffectSources(float volume);
    void ShowVolumes();
    void SaveEffects() const;
    void SaveMusic() const;
    void FadeOut();

    float sfxProc = FirstVolume, musicProc = FirstVolume;
    bool isMenu = false, isExit = false;
};

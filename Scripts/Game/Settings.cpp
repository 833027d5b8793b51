/*
 * Applies the stored volumes and mutes to the scene's sound sources, and steers the music frame by
 * frame during a race. A mute leaves the volume itself alone: `EffectsLevel` and `MusicLevel` turn
 * it into 0, so unmuting brings the old level back. The handlers change a value, apply it to the
 * sources and refresh the labels; mute buttons save at once, sliders do not.
 */
#include "Scripts/Game/Settings.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Slider.h"
#include "Localization/Localization.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Stored.h"

namespace {

constexpr int Muted = 1, On = 2;
constexpr int MusicChannel = 1;
constexpr float FadeRate = 3;

// Hidden nodes count too, so a source in a closed panel has the right volume when it is opened.
std::vector<Ref<AudioSource>> AllSources() { return Scene::Root()->Collect<AudioSource>(Hidden::Include); }

float StoredVolume(const FloatEntry& entry) {
    const float volume = entry.Get(Settings::FirstVolume);
    // Anything outside 0 to 1 falls back to the first volume, and so does NaN, which fails both
    // comparisons.
    return volume >= 0 && volume <= 1 ? volume : Settings::FirstVolume;
}

// The cast cuts off the fraction: 0.701 shows as 70%, and 0.999 as 99%.
std::string Percentage(float volume) { return std::to_string(int(volume * 100)) + "%"; }

void Fade(AudioSource& source) { source.volume = EaseTowards(source.volume, 0.f, FadeRate * Clock::FrameTime()); }

}  // namespace

void Settings::Play(Ref<AudioSource> source) {
    if (!noSound) source->Play();
}

void Settings::PlayOnce(Ref<AudioSource> source, AudioClip clip) {
    if (!noSound) source->PlayOnce(clip);
}

void Settings::Click() {
    if (!instance) return;
    // Set at each click, because `PauseGame` turns this source down to 0 as well.
    instance->sound->volume = instance->EffectsLevel();
    PlayOnce(instance->sound, instance->sound->clip);
}

float Settings::EffectsVolume() { return instance ? instance->sfxProc : FirstVolume; }
float Settings::MusicVolume() { return instance ? instance->musicProc : FirstVolume; }

void Settings::OnStart() {
    isMenu = Scene::ActiveName() == SceneName::Lobby;
    // These two are static and do not start afresh with a new instance.
    isFading = isFinish = false;
    sfxProc = StoredVolume(Stored::Sound);
    musicProc = StoredVolume(Stored::Music);
    // The mute counts only if a volume is stored too; `SaveEffects` writes both together.
    noSound = Stored::Sound.Exists() && Stored::SoundOn.Get() == Muted;
    noMusic = Stored::Music.Exists() && Stored::MusicOn.Get() == Muted;
    sfxSlider->SetValue(sfxProc);
    musicSlider->SetValue(musicProc);
    SetEffectSources(EffectsLevel());
    music->volume = MusicLevel();
    ShowVolumes();
}

void Settings::OnFrame() {
    // Leaving the race goes before showing its result, and both go before normal play. In normal
    // play the music's volume is written every frame, so a value set elsewhere on that source does
    // not last.
    if (isFading) {
        FadeOut();
    } else if (isFinish) {
        Fade(*music);
    } else if (!isMenu && !noMusic && !isPause) {
        music->volume = musicProc;
    }
}

void Settings::FadeOut() {
    // The setup runs on the first frame only; later frames just fade.
    if (!std::exchange(isExit, true)) {
        SetEffectSources(0);
        music->volume = 0;
        // Must follow `SetEffectSources`, which has just silenced these two as well. At a music
        // volume of 0.8 they begin the fade at 0.4.
        victoryMusic->volume = defeatMusic->volume = MusicLevel() / 2;
    }
    Fade(*victoryMusic);
    Fade(*defeatMusic);
}

void Settings::SetEffectSources(float volume) {
    AudioSource::firstVolume = volume;
    for (const auto& source : AllSources()) {
        // Only `music` is spared; the victory and defeat tracks take the effects' level here.
        if (source != music) source->volume = volume;
    }
}

void Settings::ShowVolumes() {
    sfxProcText->text = Percentage(sfxProc);
    musicProcText->text = Percentage(musicProc);
    soundOffImg->SetActive(noSound);
    musicOffImg->SetActive(noMusic);
    for (const auto& chest : chests) chest->SetEnabled(!noSound);
}

void Settings::GetMenuSound() {
    noSound = !noSound;
    SetEffectSources(EffectsLevel());
    ShowVolumes();
    SaveEffects();
}

void Settings::GetLevelSound() {
    GetMenuSound();
    // In a paused race the music stays at 0 whatever its mute says.
    music->volume = isPause ? 0 : MusicLevel();
    SaveMusic();
}

void Settings::GetMusic() {
    noMusic = !noMusic;
    music->volume = MusicLevel();
    ShowVolumes();
    SaveMusic();
}

void Settings::GetSoundVolume(int i) {
    if (i == MusicChannel) {
        // Moving a slider lifts its mute. Nothing is stored here, so a drag does not save at every
        // step; `SaveSoundMusic` does that later.
        noMusic = false;
        music->volume = musicProc = musicSlider->Value();
    } else {
        noSound = false;
        sfxProc = sfxSlider->Value();
        // A race's sources stay silent until it goes on.
        if (isMenu) SetEffectSources(sfxProc);
    }
    ShowVolumes();
}

void Settings::SaveEffects() const {
    Stored::Sound.Set(sfxProc);
    Stored::SoundOn.Set(noSound ? Muted : On);
    Store::Save();
}

void Settings::SaveMusic() const {
    Stored::Music.Set(musicProc);
    Stored::MusicOn.Set(noMusic ? Muted : On);
    Store::Save();
}

void Settings::SaveSoundMusic() {
    SaveEffects();
    SaveMusic();
}

void Settings::PauseGame(bool pause) {
    // Set before the volumes, since `OnFrame` would otherwise bring the music back during the
    // pause.
    isPause = pause;
    if (pause) {
        for (const auto& source : AllSources()) {
            // Sources are turned down, not stopped. The music is among them, so resuming has to
            // restore it separately from the effects.
            if (source->node->name != PauseWin) source->volume = 0;
        }
    } else {
        SetEffectSources(EffectsLevel());
        music->volume = MusicLevel();
    }
}

void Settings::ContinueGame() {
    GameManager::instance->OpenMenu(false);
    SaveSoundMusic();
}

void Settings::OpenCredits(bool open) {
    closeCredit->SetActive(open);
    creditPanel->SetActive(open);
    setButtons->SetActive(!open);
}

void Settings::OpenLanguage(bool open) {
    closeLanguage->SetActive(open);
    languagePanel->SetActive(open);
    setButtons->SetActive(!open);
}

void Settings::OpenAttributions(bool open) { attributions->SetActive(open); }

void Settings::ChangeLanguage(int i) {
    // `ChangeLanguage` takes no argument here, so the new index has to be in place before the
    // call.
    Localization::currentLanguage = i;
    Localization::instance->ChangeLanguage();
    Stored::Language.Set(i);
    Store::Save();
    OpenLanguage(false);
}

/*
 * Sets up the managers, sounds, covers and video that the lobby and the race share, and offers two
 * helpers that a scene places where it likes. `Add` goes from managers to sound, then to the
 * covers, and last to the chain that ends in the video. `AddVolumeRows` hands its widgets to the
 * same Settings that `Add` gave the sources. `where` picks the covers, the music and the way the
 * effects are muted.
 */
#include "Scenes/Shell/Shell.h"

#include "Localization/Localization.h"
#include "Scenes/Shell/Covers.h"
#include "Scenes/Shell/Trailer.h"
#include "Scripts/AdNetwork/AdsManager.h"
#include "Scripts/AdNetwork/NetAdapter.h"
#include "Scripts/AdNetwork/Video.h"
#include "Scripts/Game/LoadScene.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Sound.h"
#include "Scripts/System/SafeArea.h"

using namespace Kit;

namespace Shell {

namespace {

/// The music lies under the effects.
constexpr float MusicGain = 0.6f;

// The lobby gets one looping track that starts by itself and returns early. The race also gets
// sources for victory and defeat, and hands its list of tracks to Sound.
void AddSound(const Managers& managers, Where where) {
    const auto settings = managers.Get<Settings>();
    // Each source sits on a child node of its own, so that clip, gain and looping are set for each
    // separately.
    const auto source = [&](AudioClip clip, float gain) {
        return settings->node->AddChild("Source")->Add<AudioSource>(clip, gain);
    };
    settings->sound = source("Sound/click", 1);
    if (where == Where::Lobby) {
        settings->music = source("Music/lobby", MusicGain);
        settings->music->loops = settings->music->playsOnShow = true;
        return;
    }
    // It starts without a clip, because the race's tracks go to Sound, which gets this very source
    // below.
    settings->music = source({}, MusicGain);
    settings->victoryMusic = source("Music/victory", MusicGain);
    settings->defeatMusic = source("Music/defeat", MusicGain);
    const auto sound = managers.Get<Sound>();
    sound->music = {"Music/race-1", "Music/race-2", "Music/race-3"};
    sound->bossMusic = "Music/boss";
    // Sound and Settings share one source, so what either changes on it holds for the other.
    sound->audioSource = settings->music;
}

struct VolumeRow {
    Ref<Node> offImg;
    Ref<Slider> slider;
    Ref<Label> procText;
};

// `mute` goes to the button and `move` to the slider. The row keeps no reference to its parts, so
// the caller must store what is returned.
VolumeRow AddVolumeRow(Ref<Node> rows, Vec2 anchor, std::string_view icon, Phrase name, Binding mute, Binding move) {
    const auto row = Card(rows, Across(anchor, 0, 106));
    // The mute comes first, so that switching the effects on is heard and switching them off is not.
    const auto button = IconButton(row, Face::Special, icon, At(Anchor::Left, {12, -3}, {100, 88}), std::move(mute));
    // This flips the whole list of handlers: click then mute becomes mute then click.
    std::ranges::reverse(button.button->onTap);
    Line(row, name, 26, Fill(136, 8, 140, 66), Anchor::Left, Palette::Cream);
    // Braces are evaluated from left to right, so the icon, the slider and the label are created
    // in this order.
    return {Icon(button.top, "muted", Fill())->node, Dial(row, Fill(146, 36, 160, 8), std::move(move)),
            Line(row, "", 38, At(Anchor::Right, {-18, -12}, {112, 50}), Anchor::Right)};
}

}  // namespace

void Add(Ref<Node> scene, const Managers& managers, Where where) {
    managers.Get<Localization>();
    managers.Get<SaveLoadManager>();
    managers.Get<Resources>()->isMenu = where == Where::Lobby;
    AddSound(managers, where);

    const auto screen = Screen(scene, "Covers", CoverOrder);
    (where == Where::Lobby ? AddLobbyCovers : AddRaceCovers)(screen, managers.Get<LoadScene>());

    // The adapter asks the manager and the manager asks its provider, the video, which gets its
    // screen from `AddTrailer` below.
    managers.Get<NetAdapter>()->adsManager = managers.Get<AdsManager>();
    managers.Get<AdsManager>()->provider = managers.Get<Video>();
    AddTrailer(screen, managers.Get<Video>());
}

void AddVolumeRows(Ref<Node> parent, Place place, const Managers& managers, Where where) {
    const auto settings = managers.Get<Settings>();
    // In a place of `VolumeRowsSize`, 220 high, the two rows of 106 leave a gap of 8.
    const auto rows = Group(parent, "Volumes", place);
    // Only the effects' mute depends on the scene; the music's mute and both sliders are bound
    // alike in either.
    const Binding muteEffects =
        where == Where::Lobby ? BIND(settings, Settings::GetMenuSound) : BIND(settings, Settings::GetLevelSound);
    // Both sliders call `GetSoundVolume`, with 0 for the effects and 1 for the music.
    const VolumeRow effects = AddVolumeRow(rows, Anchor::Top, "sound", Text("settings.effects"), muteEffects,
                                           BIND(settings, Settings::GetSoundVolume, 0));
    const VolumeRow music =
        AddVolumeRow(rows, Anchor::Bottom, "music", Text("settings.music"), BIND(settings, Settings::GetMusic),
                     BIND(settings, Settings::GetSoundVolume, 1));
    // Settings holds one set of these widgets, so a second call with the same managers would
    // replace the first set.
    settings->soundOffImg = effects.offImg;
    settings->sfxSlider = effects.slider;
    settings->sfxProcText = effects.procText;
    settings->musicOffImg = music.offImg;
    settings->musicSlider = music.slider;
    settings->musicProcText = music.procText;
}

Ref<Node> SafeLayer(Ref<Node> screen, std::string name) {
    return Group(screen, std::move(name))->Add<SafeArea>()->node;
}

}  // namespace Shell

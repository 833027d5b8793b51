/*
 * Creates the race's audio sources under the GameManager's node, borrows the music from the
 * Settings and gives the RaceManager its clip names.
 */
#include "Scenes/Race/Race.h"
#include "Scripts/DynamicObj/BezierMove.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/Settings.h"

void BuildSounds(const Race& race) {
    // The clips are matched to GameSound by position, so a new sound needs its place in both
    // lists. A missing entry would be a null pointer.
    static constexpr std::array<const char*, GameSound::Count> GameClips{
        "Sound/countdown", "Sound/part-pickup", "Sound/crate-break", "Sound/box-pickup",
        "Sound/count-up",  "Sound/beep",        "Sound/revive"};
    const auto game = race.managers.Get<GameManager>();
    const auto add = [&](AudioClip clip) { return game->node->AddChild("Sound")->Add<AudioSource>(clip); };
    std::ranges::transform(GameClips, game->gameSounds.begin(), add);
    // The source exists only after the transform above has filled the array.
    game->gameSounds[GameSound::RocketBeep]->loops = true;
    game->scream = add("Sound/scream");
    game->endMusic = add("Music/ending");
    game->endMusic->loops = true;
    add("Sound/explosion")->node->name = BezierMove::ExplosionFX;

    const auto settings = race.managers.Get<Settings>();
    // These references are copied as they are now, so the Settings must already hold their music.
    game->music = settings->music;
    game->victoryMusic = settings->victoryMusic;
    game->defeatMusic = settings->defeatMusic;

    const auto standings = race.managers.Get<RaceManager>();
    standings->countClip = "Sound/countdown";
    standings->goClip = "Sound/go";
    standings->overtakeClip = "Sound/overtake";
}

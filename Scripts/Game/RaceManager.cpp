/*
 * Fills the grid, then runs two timed sequences side by side: one shows the count and opens the
 * race, the other releases the cars. Both wait on their own clocks, so a change to one delay
 * shifts it against the other. The index of a rival in `curRivals` also picks its slider and icon,
 * so that list must keep its order during the race. A repeating check works out the player's place
 * until it is cancelled.
 */
#include "Scripts/Game/RaceManager.h"

#include "Engine/Core/Random.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Ui/Slider.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Rivals/AI.h"

namespace {

/// From this level on the rivals have a head start.
constexpr int HeadStartLevel = 32;
constexpr int RivalColours = 9;

/// Five cars that shift by one with each map, and the seven best on the last.
int DrawRival(int curMap) {
    // Both bounds can be drawn: map 0 gives cars 0 to 4, map 1 gives 1 to 5, and the last map adds
    // 3 to 9 to its own number.
    return curMap + (curMap < Campaign::MapCount - 1 ? Random::Rules().Int(0, 4) : Random::Rules().Int(3, 9));
}

void ReleaseWheel(const Component& car, int child) {
    // Relies on the order of the car's child nodes: the one asked for must carry a `Body`.
    car.node->Child(child)->Get<Body>()->SetConstraints(Freeze::None);
}

void PlayCue(AudioClip clip) { Settings::PlayOnce(GameManager::instance->gameSounds[GameSound::Countdown], clip); }

}  // namespace

void RaceManager::OnStart() {
    // Must come before the labels are written, since a boss race changes `place` and `maxRival`:
    // they read 4 and "/4" normally, 2 and "/2" against a boss.
    RankingRivals();
    placeNum->text = place;
    fieldNum->text = "/" + std::to_string(maxRival + 1);
    Run(StartRival());
    Run(StartCountDown());
    CallEvery(&RaceManager::CheckPlace, 0.2f, 0.5f);
}

void RaceManager::RankingRivals() {
    const int level = GameManager::instance->curLevel;
    if (Campaign::IsBossLevel(level)) return InitBoss(level);

    for (const Vec2 position : rivPos) {
        Ref<Node> car;
        do {
            car = rivals.at(DrawRival(GameManager::instance->curMap));
        } while (car->IsActive());
        const int colour = Random::Rules().Int(0, RivalColours - 1);
        const Ref<AI> rival = Enter(car, position + Vec2(level >= HeadStartLevel ? 10 : 0, 0));
        rival->carColor->sprite = rival->carColors.at(colour);
        if (rival->carSpecWheel) rival->carSpecWheel->sprite = rival->specWheels.at(colour);
    }
}

void RaceManager::InitBoss(int level) {
    place = 2;
    maxRival = 1;
    // The boss takes slot 0; the sliders of slots 1 and 2 have no rival to show.
    for (int slot = maxRival; slot < GridSize; ++slot) rivSlider[slot]->node->SetActive(false);
    // `MapOf` counts from 1, the list from 0. The boss starts 12 behind the first grid position,
    // or only 2 behind it from the head start level on.
    Enter(boss.at(Campaign::MapOf(level) - 1), rivPos[0] + (level >= HeadStartLevel ? Vec2(-2, 0) : Vec2(-12, 2)));
}

Ref<AI> RaceManager::Enter(Ref<Node> car, Vec2 position) {
    car->SetPosition(position);
    car->SetActive(true);
    // The order of these calls decides which slider and icon a rival gets.
    return curRivals.emplace_back(car->Get<AI>());
}

Sequence RaceManager::StartCountDown() {
    co_await Seconds(1);
    countDown->SetActive(true);
    for (int count = 3; count > 0; --count) {
        // The digits appear 1.5, 2 and 2.5 seconds after the start, and "GO!" with `isRace` at 3
        // seconds.
        co_await Seconds(0.5f);
        ShowCount(std::to_string(count), countClip);
    }
    co_await Seconds(0.5f);
    ShowCount("GO!", goClip);
    GameManager::instance->isRace = true;
    co_await Seconds(1.2f);
    countDown->SetActive(false);
}

void RaceManager::ShowCount(std::string text, AudioClip sound) {
    countNum->text = std::move(text);
    countNum->Get<Animation>()->Play();
    PlayCue(sound);
}

Sequence RaceManager::StartRival() {
    // Ends together with the "1" of the countdown, half a second before `isRace` is set.
    co_await Seconds(2.5f);
    if (Stored::RocketLearn.Exists()) rocketBut->SetActive(true);
    ReleaseWheel(*CarController::instance, 0);
    CarController::instance->isStartRace = true;
    for (const auto& rival : curRivals) {
        rival->isGasPush = rival->isStartRace = true;
        ReleaseWheel(*rival, 0);
        ReleaseWheel(*rival, 1);
    }
}

void RaceManager::OnFrame() {
    for (size_t slot = 0; slot < curRivals.size(); ++slot) {
        // The slider shows the share of the track covered: x 250 with the finish at 500 gives 0.5.
        rivSlider[slot]->SetValue(curRivals[slot]->Position().x / GameManager::instance->FinishX());
    }
}

void RaceManager::CheckPlace() {
    const Ref<CarController> player = CarController::instance;
    // From here on `place` keeps the last value it was given.
    if (player->isFinish || player->HasFinished() || GameManager::instance->isEndRace) return;

    place = 1;
    for (size_t slot = 0; slot < curRivals.size(); ++slot) {
        // A wrecked rival does not count, even when it lies ahead. With rivals at 120, 90 and 140
        // and the player at 100, the place is 3; if the one at 140 is wrecked, it is 2.
        if (curRivals[slot]->isDestr) {
            rivIcon[slot]->colour = Black;
        } else if (curRivals[slot]->Position().x > player->Position().x) {
            ++place;
        }
    }
    placeNum->text = place;
    // `oldPlace` starts at 0, so the first check plays this animation but not the cue, as no place
    // is below 0.
    if (place != oldPlace) GameManager::instance->overtakeGM->Play();
    if (place < oldPlace) PlayCue(overtakeClip);
    oldPlace = place;
}

void RaceManager::CancelCheckPlace() {
    // Only the first call cancels; later ones do nothing.
    if (!std::exchange(isFin, true)) Cancel(&RaceManager::CheckPlace);
}

void RaceManager::ShowHealthBars(bool areShown) {
    for (const auto& rival : curRivals) rival->sliderHealth->SetActive(areShown && !rival->isDestr);
}

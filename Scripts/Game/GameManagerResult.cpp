/*
 * Books a race once and then presents it. ShowResult stops the race, turns kills, wrecks and
 * distance into coins through BookRows, lets BookFinish store records and unlocks, and opens the
 * window. Half a second later ShowResultDone sets a flag that makes OnFrame call ScoringPoins
 * until the rows have counted up. The money is paid before that, so the count-up is for show. If
 * BookFinish sets isFinish, the window stays shut and the ending takes over, with ShowCredits
 * leading back to the lobby.
 */
#include <fmt/core.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Particles.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/Device.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/RivalCollisions.h"
#include "Scripts/DynamicObj/Ragdoll.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Map/DestroyObj.h"
#include "Scripts/Menu/Championship/Championship.h"
#include "Scripts/Menu/Rewards/LootBox.h"
#include "Scripts/System/BuildSettings.h"

namespace {

constexpr float CoinsPerZombie = 2.4f, CoinsPerObject = 0.6f, CoinsPerUnit = 0.03f, ExtraPerMap = 0.3f;
constexpr int LeastCoinsPerRival = 23, MostCoinsPerRival = 27;
constexpr float BonusFactor = 2.5f;
/// A car that ends this near the finish has done the stage.
constexpr int FinishTolerance = 15;
/// The unlock flag after the last level.
constexpr int GameWon = Campaign::LevelCount;

// Ten points are lost per second: 45.67 seconds give 1200 - 456 = 744, and 120 seconds or more
// give 0.
int TimePoints(float seconds) { return seconds <= 120 ? 1200 - int(10 * seconds) : 0; }

/// What an unlock counts for in the achievement for maps.
int MapsDone(int flag) {
    // The flags that match are 4, 15 and 35, the first levels after maps 1, 3 and 6. Any other
    // flag gives 0.
    for (const int maps : {1, 3, 6}) {
        if (flag == Campaign::FirstLevel(maps + 1)) return maps;
    }
    return 0;
}

void ShowGain(const ResultRow& row, int gain) { row.plusText->text = fmt::format(" +{}", gain); }

/// Shows the count, and by how much it beats the last race's, which it then replaces.
void BookCount(const ResultRow& row, const IntEntry& last, int count) {
    row.quantityText->text = count;
    // The old count has to be read before Set replaces it. With no earlier race stored, no gain is
    // shown.
    if (last.Exists() && last.Get() < count) ShowGain(row, count - last.Get());
    last.Set(count);
}

void Announce(const ResultRow& row) { row.coinText->Get<Animation>()->PlayUnlessPlaying(); }

std::string Capitals(std::string name) {
    // Only the letters a to z change; other bytes, such as those of accented letters in UTF-8,
    // pass through as they are.
    for (char& letter : name) letter = letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;
    return name;
}

}  // namespace

void GameManager::ShowResult(float startPos, float endPos, std::string title) {
    // Sets the flag and tests its old value in one step, so a second call can't pay the coins
    // again.
    if (std::exchange(isEndRace, true)) return;
    isRace = false;
    curCar->isCrash = false;
    IgnoreRivals(true);
    RaceManager::instance->ShowHealthBars(false);
    if (Stored::PlayerName.Exists()) Championship::instance->SaveRating(Stored::TotalAchievs.Get());
    Stored::TotalDistance.Add(MetresPerUnit * int(carPos->Position().x));
    // The line above has added this race to the stored total. Another SaveDistance would put the
    // same metres on top of it once more.
    Cancel(&GameManager::SaveDistance);

    resultTitle->text = std::move(title);
    levelResult->text = fmt::format("{} {}", Text("result.level").Now(), curLevel + 1);
    BookRows(startPos, endPos);
    // The distance is cut to whole units first: with the finish at 500, a run of 485.9 counts as
    // 485 + 15 and is done, while 484.9 falls one short.
    const bool isDone = finishX <= float(int(endPos - startPos) + FinishTolerance);
    if (isDone) BookFinish();
    Store::Save();

    // Worked out before Celebrate, which resets place to 0.
    const bool isVictory = isDone && !isCrash && RaceManager::instance->place == 1;
    partsUI[HudClip::Leave]->Play();
    // BookFinish may have started the ending and set isFinish, so it has to run before this test.
    if (!isFinish) OpenResultWin(isVictory);
    Settings::isFinish = true;
    if (!Settings::noMusic) (isVictory ? victoryMusic : defeatMusic)->Play();
    if (isVictory) Celebrate();
}

void GameManager::BookRows(float startPos, float endPos) {
    const int kills = Ragdoll::raceKillCount;
    const int objects = DestroyObj::countBox;
    const int rivals = RaceManager::instance->countDestr;
    const bool isBehind = int(endPos) < int(startPos);
    const int units = int(endPos - startPos);

    BookCount(zombieRow, Stored::ZombieRaceKill, kills);
    BookCount(destroyRow, Stored::Destroies, objects);
    rivalRow.quantityText->text = rivals;
    distanceRow.quantityText->text =
        isBehind ? "0" : fmt::format("{} {}", MetresPerUnit * units, Text("result.metres").Now());
    // Must come before Distance is set below, because a missing Distance is how BookDistanceRecord
    // recognises a first race on the level.
    if (!CheckStage()) BookDistanceRecord(endPos - startPos, isBehind);
    Stored::Distance.Set(MetresPerUnit * units);

    // The factor runs from 1 on the first map to 2.5 on the sixth. On the third it is 1.6, so 10
    // kills earn 10 * 2.4 * 1.6 = 38.4, cut to 38.
    const float factor = 1 + ExtraPerMap * float(curMap);
    zombieRow.coins = int(float(kills) * CoinsPerZombie * factor);
    destroyRow.coins = int(float(objects) * CoinsPerObject * factor);
    rivalRow.coins = int(float(rivals * Random::Rules().Int(LeastCoinsPerRival, MostCoinsPerRival)) * factor);
    distanceRow.coins = isBehind ? 0 : int(float(units) * CoinsPerUnit * factor);
    // The rows are cut to whole coins before they are added, so the total is exactly their shown
    // sum times x2.
    totalRow.coins = Resources::x2 * (zombieRow.coins + destroyRow.coins + rivalRow.coins + distanceRow.coins);
    Resources::instance->ChangeMoney(totalRow.coins);

    // This comes on top of the total: 100 coins offer 250 more, which makes 350 if taken.
    bonusMon = int(float(totalRow.coins) * BonusFactor);
    bonusText->text = fmt::format("+ {}", bonusMon);
    if (isBehind || !Device::Current().IsOnline()) CloseBonus();
}

void GameManager::BookDistanceRecord(float distance, bool isBehind) {
    const int gain = MetresPerUnit * int(distance) - Stored::RecordDistance.Get();
    const bool isBeaten = !isBehind && Stored::RecordDistance.Exists() && gain > 0;
    if (isBeaten) ShowGain(distanceRow, gain);
    // A first race stores its distance as the record without showing a gain, as there was nothing
    // to beat.
    if (isBeaten || !Stored::Distance.Exists()) Stored::RecordDistance.Set(int(MetresPerUnit * distance));
}

void GameManager::BookFinish() {
    // Time, points and shown text are replaced together, so the three describe the same best run.
    if (const auto record = Stored::TimeRec(curLevel); !record.Exists() || racingTime < record.Get()) {
        record.Set(racingTime);
        Stored::AchTime(curLevel).Set(TimePoints(racingTime));
        Stored::TimeRecord(curLevel).Set(racingTimeText->Shown());
    }
    if (RaceManager::instance->place != 1) return;
    // Covers a game won earlier whose credits never began, since ShowCredits is what stores
    // GameDone. A win that sets the last flag now reaches StartEnding through UnLockStage.
    if (saveLoadManager->stageLoad.road[GameWon] && Stored::GameDone.Get() != Stored::Yes) StartEnding();
    if (CheckStage()) return;
    UnLockStage();
    // BookRows has just written these for the level that is now won. Without deleting them, the
    // next level would be measured against this one's distance.
    Stored::RecordDistance.Delete();
    Stored::Distance.Delete();
}

void GameManager::UnLockStage() {
    const auto& road = saveLoadManager->stageLoad.road;
    // The first locked entry: true, true, false gives 2. If none is locked, the result is the size
    // of road, which is above GameWon, and nothing is left to unlock.
    const int flag = int(std::find(road.begin(), road.end(), false) - road.begin());
    if (flag > GameWon) return;

    for (int level = flag; level >= 0; --level) saveLoadManager->SaveStage(level, true);
    if (flag == 1) Progress::Set(Achiev::FirstUnlock, 1);
    if (flag == GameWon) StartEnding();
    // MapsDone gives 0 for most flags, so the maximum keeps the counter from falling back between
    // maps.
    Progress::Set(Achiev::MapsDone, std::max(Progress::Counter(Achiev::MapsDone), MapsDone(flag)));
}

void GameManager::StartEnding() {
    isFinish = true;
    curCar->GameDone();
}

void GameManager::OpenResultWin(bool isVictory) {
    levelResult->colour = isVictory ? White : Colour{1, 0.25f, 0.25f};
    victoryLook->SetActive(isVictory);
    defeatLook->SetActive(!isVictory);
    lockWin->SetActive(true);
    resultWin->SetActive(true);
    for (const auto& animation : {againAnima, nextAnima, bonusWin->Get<Animation>()}) animation->Play();
    CallAfter(&GameManager::ShowResultDone, 0.5f);
}

void GameManager::Celebrate() {
    Run(GetFireworks());
    LootBox::isVictory.Set(1);
    RaceManager::instance->place = 0;
    Progress::Count(Achiev::RacesWon);
    if (Progress::Count(TaskKind::Wins)) Log::Line(std::to_string(Stored::Task(int(TaskKind::Wins)).Get()));
}

Sequence GameManager::GetFireworks() {
    // The delays add up: the rockets go off 0.5, 0.8, 0.95 and 1.3 seconds after the start.
    static constexpr std::pair<float, int> Rockets[] = {{0.5f, 0}, {0.3f, 2}, {0.15f, 1}, {0.35f, 3}};
    for (const auto& [delay, index] : Rockets) {
        co_await Seconds(delay);
        firework[index]->Play();
        Settings::Play(firework[index]->Get<AudioSource>());
    }
}

// Besides starting the count-up, isShowResult keeps a loss of focus from opening the pause menu
// over the result.
void GameManager::ShowResultDone() { scorPoints = isShowResult = true; }

void GameManager::ScoringPoins() {
    const ResultRow* previous = nullptr;
    for (ResultRow* row : {&zombieRow, &destroyRow, &rivalRow, &distanceRow, &totalRow}) {
        if (row->counted < float(row->coins)) {
            if (previous) Announce(*previous);
            // The step grows with the row's coins, so 10 coins and 1000 both take about half a
            // second. A row with 0 coins is passed over at once.
            row->counted += 2 * float(row->coins) * Clock::FrameTime();
            // The last step can overshoot, so the shown number is capped at the row's coins.
            row->coinText->text = std::min(int(row->counted), row->coins);
            if (!gameSounds[GameSound::CountUp]->IsPlaying()) Settings::Play(gameSounds[GameSound::CountUp]);
            return;
        }
        previous = row;
    }
    scorPoints = false;
    x2Bonus->SetActive(Resources::x2 > 1);
    AnnounceTotal();
}

void GameManager::AnnounceTotal() {
    totalRow.coinText->text = totalRow.coins;
    Announce(totalRow);
    if (totalRow.coins > 0) Settings::Play(totalRow.coinText->Get<AudioSource>());
}

void GameManager::GetBonus() {
    if (!isEndRace) return;
    // Taking the bonus empties it, so a repeated call adds 0.
    const int bonus = std::exchange(bonusMon, 0);
    totalRow.coins += bonus;
    Resources::instance->ChangeMoney(bonus);
    Store::Save();
    AnnounceTotal();
    CloseBonus();
}

void GameManager::CloseBonus() { bonusWin->SetActive(false); }

void GameManager::GetScream() { Settings::Play(scream); }

void GameManager::ShowToBeContinue() {
    toBeCont->SetActive(true);
    endMusic->volume = Settings::noMusic ? 0 : Settings::MusicVolume();
    endMusic->Play();
    Run(ShowCredits());
}

Sequence GameManager::ShowCredits() {
    // Stored before the first wait, so quitting during the credits doesn't bring the ending back
    // on a later win.
    Stored::GameDone.Set(Stored::Yes);
    Store::Save();
    co_await Seconds(5);
    const Ref<Label> page = toBeCont->GetBelow<Label>();
    // The first name gets its own heading and the others share one. With 4 seconds a page after
    // the opening 5, three names take 17 seconds.
    for (size_t index = 0; index < buildSettings.creditNames.size(); ++index) {
        const Phrase heading = Text(index == 0 ? "ending.programming" : "ending.thanks");
        page->text = heading.Now() + "\n\n" + Capitals(buildSettings.creditNames[index]);
        page->Get<Animation>()->Play();
        co_await Seconds(4);
    }
    toBeCont->SetActive(false);
    Scene::Load(SceneIndex::Lobby);
}

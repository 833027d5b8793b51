#pragma once

#include <string_view>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Behaviour.h"

class AI;
class Image;
class Label;
class Slider;

/// Builds the grid, counts down, releases the cars and keeps the standings.
class RaceManager : public Manager<RaceManager> {
public:
    static constexpr int GridSize = 3;

    /// 1 is first. A victory, once booked, leaves 0.
    int place = GridSize + 1;
    /// Hidden cars with an `AI` on their root: fifteen rivals by number, and a boss for each map.
    std::vector<Ref<Node>> rivals, boss;
    std::array<Vec2, GridSize> rivPos{};
    /// The rivals of this race, in the order of the grid.
    std::vector<Ref<AI>> curRivals;
    int maxRival = GridSize;
    /// Rivals wrecked in this race.
    int countDestr = 0;

    /// What the countdown writes, one after another; every letter of them, for readying its label.
    static constexpr std::u32string_view CountdownLetters = U"321GO!";
    /// Its node's animation plays with each count.
    Ref<Label> countNum;
    Ref<Label> placeNum, fieldNum;
    Ref<Node> countDown, rocketBut;
    std::array<Ref<Slider>, GridSize> rivSlider;
    std::array<Ref<Image>, GridSize> rivIcon;
    AudioClip countClip, goClip, overtakeClip;

    void OnStart() override;
    void OnFrame() override;

    void CancelCheckPlace();
    void ShowHealthBars(bool areShown);

private:
    void RankingRivals();
    void InitBoss(int level);
    Ref<AI> Enter(Ref<Node> car, Vec2 position);
    Sequence StartCountDown();
    void ShowCount(std::string text, AudioClip sound);
    Sequence StartRival();
    void CheckPlace();

    int oldPlace = 0;
    bool isFin = false;
};

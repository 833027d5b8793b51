#pragma once

#include <algorithm>
#include <array>

inline constexpr int CarCount = 15;
inline constexpr int PaintCount = 10;
inline constexpr int PartCount = 10;

/// The levels and their maps. Levels count from 0; maps and stages count from 1.
namespace Campaign {

inline constexpr int LevelCount = 35;
inline constexpr int MapCount = 6;
inline constexpr int MostStages = 7;
inline constexpr std::array<int, MapCount + 1> FirstLevels{0, 4, 9, 15, 21, 28, LevelCount};

constexpr int FirstLevel(int map) { return FirstLevels[map - 1]; }
constexpr int StageCount(int map) { return FirstLevel(map + 1) - FirstLevel(map); }
constexpr int MapOf(int level) {
    return std::clamp(int(std::ranges::upper_bound(FirstLevels, level) - FirstLevels.begin()), 1, MapCount);
}
constexpr int StageOf(int level) { return level - FirstLevel(MapOf(level)) + 1; }
constexpr bool IsBossLevel(int level) { return StageOf(level) == StageCount(MapOf(level)); }

}  // namespace Campaign

/// The scenes' build indices.
namespace SceneIndex {

inline constexpr int Start = 0, Lobby = 1, Race = 2;
constexpr int OfMap(int map) { return map + 2; }

}  // namespace SceneIndex

namespace SceneName {

inline constexpr const char *Start = "StartScene", *Lobby = "Menu";

}  // namespace SceneName

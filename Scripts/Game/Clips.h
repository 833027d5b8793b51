/*
 * Gives names to the strings that select animations, so that a misspelt constant stops the build.
 * The texts themselves are not checked by the compiler. Each is a view of a string literal, which
 * lives as long as the program, so it can be copied and kept without allocating.
 */
#pragma once

#include <string_view>

/// The clips and animator parameters that the rules ask for by name.
namespace Clips {

// A constant can be renamed with the compiler's help, but its text is what the lookup uses and
// must stay in step with the animation data.
inline constexpr std::string_view ShowWin = "ShowWin";
inline constexpr std::string_view HideWin = "HideWin";
inline constexpr std::string_view Lock = "Lock";
inline constexpr std::string_view UnLock = "UnLock";
inline constexpr std::string_view ShowDetails = "ShowDetails";
inline constexpr std::string_view ShowPaintWin = "ShowPaintWin";
inline constexpr std::string_view HidePaintWin = "HidePaintWin";
inline constexpr std::string_view ShowExitWin = "ShowExitWin";
inline constexpr std::string_view HideExitWin = "HideExitWin";
inline constexpr std::string_view DownPanelHide = "DownPanelHide";
inline constexpr std::string_view DownPanelShow = "DownPanelShow";
inline constexpr std::string_view UpgradeLeft = "UpgradeLeft";
inline constexpr std::string_view UpgradeRight = "UpgradeRight";
// The names ending in 2 hold texts of their own, so they can't stand in for those without it.
inline constexpr std::string_view UpgradeLeft2 = "UpgradeLeft2";
inline constexpr std::string_view UpgradeRight2 = "UpgradeRight2";
inline constexpr std::string_view CarSetPaint = "CarSetPaint";
inline constexpr std::string_view CarSetDet = "CarSetDet";
inline constexpr std::string_view CarSetPaint2 = "CarSetPaint2";
inline constexpr std::string_view CarSetDet2 = "CarSetDet2";
inline constexpr std::string_view CarUpgrade = "CarUpgrade";
inline constexpr std::string_view CarSettle = "CarSettle";
inline constexpr std::string_view CarSettleBack = "CarSettleBack";
inline constexpr std::string_view SelectCatButShow = "SelectCatButShow";
inline constexpr std::string_view SelectCatButHide = "SelectCatButHide";
inline constexpr std::string_view BDWShow = "BDWShow";
inline constexpr std::string_view BDWHide = "BDWHide";
inline constexpr std::string_view LootBoxA = "LootBoxA";
inline constexpr std::string_view LootBoxB = "LootBoxB";
inline constexpr std::string_view LootBoxC = "LootBoxC";
inline constexpr std::string_view Rocket = "Rocket";
inline constexpr std::string_view RocketBack = "RocketBack";
inline constexpr std::string_view CamExplosion = "CamExplosion";
inline constexpr std::string_view TakeEffect = "TakeEffect";
inline constexpr std::string_view BoxNotice = "BoxNotice";
inline constexpr std::string_view ExtraTake = "ExtraTake";
// An animator parameter rather than a clip: OpenMenu sets it to false when the pause window opens
// and to true when it closes.
inline constexpr std::string_view Pause = "Pause";
inline constexpr std::string_view Fall = "Fall";

}  // namespace Clips

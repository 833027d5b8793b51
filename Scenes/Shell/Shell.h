#pragma once

#include "Scenes/Widgets/Kit.h"
#include "Scenes/Widgets/Managers.h"

/// What the lobby and the race have in common.
namespace Shell {

enum class Where { Lobby, Race };

/// A scene's own canvases stay below this order.
inline constexpr int CoverOrder = 100;
inline constexpr Vec2 VolumeRowsSize{760, 220};

/// Adds and wires Localization, SaveLoadManager, Resources, Settings (with its music sources, in a race also those of
/// victory and defeat), Sound, LoadScene, NetAdapter and AdsManager, the loading covers and the video. Call it first.
void Add(Ref<Node> scene, const Managers& managers, Where where);

/// The effects' and the music's mute button, slider and percentage. Every scene with a shell needs them.
void AddVolumeRows(Ref<Node> parent, Place place, const Managers& managers, Where where);

/// A box that keeps to the screen's safe area.
Ref<Node> SafeLayer(Ref<Node> screen, std::string name);

}  // namespace Shell

#pragma once

#include "Scenes/Lobby/Lobby.h"
#include "Scenes/Widgets/Kit.h"
#include "Scripts/Menu/Garage/Upgrade.h"

// What `AddGarage` is made of.

void AddCarousel(const Lobby& lobby);
void AddCarInfo(const Lobby& lobby);
void AddUpgradePanels(const Lobby& lobby);
void AddLessons(const Lobby& lobby);
void AddBuyWindow(const Lobby& lobby);
void AddPaintWindow(const Lobby& lobby);
void AddPartsWindow(const Lobby& lobby);

/// A car standing with its tyres on its node.
Template CarPreview(const Lobby& lobby, int car);
Template PartCard(int id, Sprite frame, Ref<AudioSource> refusal);
inline constexpr Vec2 PartCardSize{346, 334};

/// An upgrade's picture on a tile, and its level cells.
Upgrade::UpgradeSlot UpgradeGauge(Ref<Node> parent, UpgradeKind kind, Place tile, Place cells);
/// A copy of the weapons row that lies over the real one.
Ref<Node> AddFreeWeaponsRow(const Lobby& lobby, Ref<Node> layer);
/// The key of its name.
std::string UpgradeKey(UpgradeKind kind);
/// Gives the node two clips: one takes it `distance` away and hides it, and the other brings it back.
Ref<Animation> SlideAway(Ref<Node> node, Vec2 distance, std::string_view awayClip, std::string_view backClip);
/// A source of that sound on a new child of the node.
Ref<AudioSource> SoundOn(Ref<Node> node, AudioClip clip);

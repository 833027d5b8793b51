#pragma once

#include <string_view>

/// What contacts tell each other apart by.
namespace Tag {

inline constexpr std::string_view Ground = "Ground", Overpass = "Overpass", Bridge = "Bridge", Car = "Car",
                                  CarRock = "CarRock", Rival = "Rival", WheelRival = "WheelRival",
                                  RivalCar = "RivalCar", TaranRival = "TaranRival", BodyRival = "BodyRival",
                                  DamagePoint = "DamagePoint", CarDes = "CarDes", Monster = "Monster",
                                  Zombie = "Zombie", Saw = "Saw", Barrel = "Barrel", BrickBox = "BrickBox",
                                  Obstacle = "Obstacle", Magnet = "Magnet", Pattern = "Pattern", Pond = "Pond",
                                  BlockFall = "BlockFall", SceneCamera = "SceneCamera";

}  // namespace Tag

/// Physics layers. Those that never meet are listed in Scenes/Race/Layers.cpp.
namespace Layer {

inline constexpr int Default = 0;
inline constexpr int CarBody = 6, CarWheels = 15;
inline constexpr int RivalBody = 18, RivalWheels = 21;
/// The ram sensors of both sides.
inline constexpr int Ram = 24;
/// The track's surfaces, which the car's ground probe looks for.
inline constexpr int Track = 8;
/// Standing zombies, and the limbs of fallen ones.
inline constexpr int Zombies = 9, Corpses = 7;
/// Debris and the like, which lies on the track and troubles nobody.
inline constexpr int Debris = 10;
/// The "Pattern" triggers that stream the track, and the car's `CarDetect`. They meet nothing else.
inline constexpr int Patterns = 11;
/// Barrels, which the rivals leave standing for the player.
inline constexpr int Barrels = 12;
/// Boxes and extra parts.
inline constexpr int Pickups = 13;
/// The player's weapon reach and magnet, and the bombs: they meet only zombies and pickups.
inline constexpr int Reach = 14;
/// The edge of the player's saw, which cuts zombies and breaks crates, planks and barrels.
inline constexpr int Saw = 16;

}  // namespace Layer

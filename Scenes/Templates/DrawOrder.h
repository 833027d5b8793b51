#pragma once

/// The sorting orders of the race's world, from back to front. Each is the first of a band that ends before the next.
namespace DrawOrder {

inline constexpr int Sky = -100;
/// Its layers lie 10 apart.
inline constexpr int Parallax = -90;
inline constexpr int Scenery = -40;
/// Pillars, gantries and whatever else the cars drive past.
inline constexpr int Structures = -10;
/// Crates, barrels, boxes and hazards.
inline constexpr int Props = 0;
inline constexpr int Zombies = 6;
inline constexpr int Rivals = 10;
inline constexpr int Car = 20;
inline constexpr int Ground = 30;
inline constexpr int Effects = 40;
inline constexpr int Weather = 60;

}  // namespace DrawOrder

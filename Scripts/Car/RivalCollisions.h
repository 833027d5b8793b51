#pragma once

/// Lets the player's car and the rivals pass through each other, or makes them collide again.
void IgnoreRivals(bool isIgnored);

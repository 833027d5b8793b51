#pragma once

#include <string>

#include "Engine/Core/Math.h"

enum class Key { Escape, Enter, Backspace, Space, Shift, Up, Left, Right, A, S, Q };

/// Pointers and keys. What the platform reports is queued, and handed to the controls at the start of the next frame.
namespace Input {

/// Whether the key went down in this frame.
bool WentDown(Key key);

// The platform's side. Places are fractions of the screen, from its lower left corner; ids are 0 or more.

void PointerDown(int id, Vec2 place);
void PointerMove(int id, Vec2 place);
void PointerUp(int id, Vec2 place);
/// Positive notches scroll towards the beginning.
void Wheel(Vec2 place, float notches);
void KeyDown(Key key);
void KeyUp(Key key);
void Type(std::string utf8);
/// The input method's unfinished text.
void Compose(std::string utf8);

// The runtime's side.

void Deliver();
/// Lets go of every held control, without a tap.
void ReleaseAll();

}  // namespace Input

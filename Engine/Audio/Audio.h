#pragma once

class Speaker;

/// The runtime's side of sound.
namespace Audio {

/// Without a speaker the game is silent and acts the same.
void Open(Speaker* speaker);
/// Once a frame: moves the playing sources on and tells the speaker.
void Update();
void Close();

}  // namespace Audio

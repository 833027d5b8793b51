#pragma once

#include <span>

#include "Engine/Core/Math.h"

struct Bitmap;
struct SDL_Renderer;
struct SDL_Texture;

/// Software OpenGL fills upright rectangles about twice as fast as other shapes, but only from textures in the
/// screen's own byte order, and only where no other shape is waiting to be drawn. SDL sees to neither, so these
/// reach past it. They cost a graphics card nothing, and leave it all to SDL where it draws without OpenGL.
namespace OpenGl {

/// Whether SDL draws on the target with OpenGL.
bool IsUsedBy(SDL_Renderer* target);
/// Only `Upload` may fill it.
SDL_Texture* NewTexture(SDL_Renderer* target, int columns, int rows);
/// Whether `Lengthen` can give a texture more rows. Without OpenGL a texture keeps its size.
bool CanLengthen(SDL_Renderer* target);
/// Gives a texture from `NewTexture` more rows, below those that it has, which keep what they hold.
void Lengthen(SDL_Renderer* target, SDL_Texture* texture, int columns, int rows, int newRows);
/// A texture that can keep what the screen shows, as `Keep` and `PutBack` copy it; none without OpenGL.
SDL_Texture* NewCopyOfScreen(SDL_Renderer* target);
/// Copies a part of the screen to the copy. Into the copy's format this costs more than the other way.
void Keep(SDL_Renderer* target, SDL_Texture* copy, const Rect& part);
/// Copies parts of the copy back to the screen, in memory, row by row.
void PutBack(SDL_Renderer* target, SDL_Texture* copy, std::span<const Rect> parts);
void DestroyCopyOfScreen(SDL_Renderer* target, SDL_Texture* copy);
void Upload(SDL_Renderer* target, SDL_Texture* texture, int x, int y, const Bitmap& bitmap);
/// Has what was sent so far drawn apart from what follows.
void EndPass(SDL_Renderer* target);
/// Has the driver let go of the textures destroyed so far, before the next ones take their room.
void LetGo(SDL_Renderer* target);

}  // namespace OpenGl

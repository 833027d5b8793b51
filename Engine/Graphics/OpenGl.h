#pragma once

struct SDL_Renderer;
struct SDL_Texture;

/// Software OpenGL fills upright rectangles about twice as fast as other shapes, but only from textures in the
/// screen's own byte order, and only where no other shape is waiting to be drawn. SDL sees to neither, so these two
/// reach past it. They cost a graphics card nothing, and do nothing where SDL draws without OpenGL.
namespace OpenGl {

/// For a new texture: its pixels are lost.
void UseScreenByteOrder(SDL_Renderer* target, SDL_Texture* texture);
/// Has what was sent so far drawn apart from what follows.
void EndPass(SDL_Renderer* target);

}  // namespace OpenGl

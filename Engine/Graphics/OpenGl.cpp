#include "Engine/Graphics/OpenGl.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Graphics/Bitmap.h"

namespace {

template <class Function>
Function* Find(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// Gives the bound texture new memory, unfilled.
void Specify(int columns, int rows) {
    // A format without a size lets the driver keep the bytes in the order they come in.
    Find<decltype(glTexImage2D)>("glTexImage2D")(GL_TEXTURE_2D, 0, GL_RGBA, columns, rows, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                                                 nullptr);
}

void InScreenOrder(SDL_Texture* texture, int columns, int rows) {
    SDL_GL_BindTexture(texture, nullptr, nullptr);
    Specify(columns, rows);
    SDL_GL_UnbindTexture(texture);
}

void CopyTexels(GLuint from, GLuint to, int columns, int rows) {
    reinterpret_cast<PFNGLCOPYIMAGESUBDATAPROC>(SDL_GL_GetProcAddress("glCopyImageSubData"))(
        from, GL_TEXTURE_2D, 0, 0, 0, 0, to, GL_TEXTURE_2D, 0, 0, 0, 0, columns, rows, 1);
}

/// Copies parts of the screen, in whole screen pixels, between it and a copy of it. SDL leaves the scissor as it was
/// last set, and keeps what it draws on a texture upside down. So does the driver keep the screen, so that rows turned
/// over here are the same rows in memory, and a copy back to the screen is a copy of memory.
void Copy(SDL_Renderer* target, SDL_Texture* copy, bool isKept, std::span<const Rect> parts) {
    SDL_SetRenderTarget(target, copy);
    GLint copyFramebuffer = 0;
    Find<decltype(glGetIntegerv)>("glGetIntegerv")(GL_FRAMEBUFFER_BINDING, &copyFramebuffer);
    SDL_SetRenderTarget(target, nullptr);
    int columns = 0, rows = 0;
    SDL_GetRendererOutputSize(target, &columns, &rows);
    const bool isClipped = Find<decltype(glIsEnabled)>("glIsEnabled")(GL_SCISSOR_TEST);
    Find<decltype(glDisable)>("glDisable")(GL_SCISSOR_TEST);
    const auto bind = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBindFramebuffer"));
    bind(isKept ? GL_DRAW_FRAMEBUFFER : GL_READ_FRAMEBUFFER, GLuint(copyFramebuffer));
    const auto blit = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
    for (const Rect& part : parts) {
        const int left = int(std::round(part.min.x)), right = int(std::round(part.max.x));
        const int top = int(std::round(part.min.y)), height = int(std::round(part.max.y)) - top;
        const int onScreen = rows - top - height, onCopy = top;
        if (isKept) {
            blit(left, onScreen, right, onScreen + height, left, onCopy + height, right, onCopy, GL_COLOR_BUFFER_BIT,
                 GL_NEAREST);
        } else {
            blit(left, onCopy, right, onCopy + height, left, onScreen + height, right, onScreen, GL_COLOR_BUFFER_BIT,
                 GL_NEAREST);
        }
    }
    bind(GL_FRAMEBUFFER, 0);
    if (isClipped) Find<decltype(glEnable)>("glEnable")(GL_SCISSOR_TEST);
}

SDL_Texture* Made(SDL_Texture* texture) {
    if (!texture) throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
    return texture;
}

}  // namespace

bool OpenGl::IsUsedBy(SDL_Renderer* target) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(target, &info) == 0 && std::string_view(info.name) == "opengl";
}

SDL_Texture* OpenGl::NewTexture(SDL_Renderer* target, int columns, int rows) {
    // Texture coordinates are shares, so SDL need not know the real size, nor set memory aside for it.
    const bool isOwn = IsUsedBy(target);
    SDL_Texture* texture = Made(SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                  isOwn ? 1 : columns, isOwn ? 1 : rows));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (isOwn) InScreenOrder(texture, columns, rows);
    return texture;
}

bool OpenGl::CanLengthen(SDL_Renderer* target) { return IsUsedBy(target); }

void OpenGl::Lengthen(SDL_Renderer* target, SDL_Texture* texture, int columns, int rows, int newRows) {
    if (!IsUsedBy(target)) throw std::logic_error("Without OpenGL a texture keeps its size");
    // The driver cannot add rows to a texture, so what it holds waits in a copy while it is given new memory.
    const auto bind = Find<decltype(glBindTexture)>("glBindTexture");
    SDL_GL_BindTexture(texture, nullptr, nullptr);
    GLint name = 0;
    Find<decltype(glGetIntegerv)>("glGetIntegerv")(GL_TEXTURE_BINDING_2D, &name);
    GLuint held = 0;
    Find<decltype(glGenTextures)>("glGenTextures")(1, &held);
    bind(GL_TEXTURE_2D, held);
    // Or it would wait for smaller sizes of itself, and could not be copied without them.
    Find<decltype(glTexParameteri)>("glTexParameteri")(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    Specify(columns, rows);
    CopyTexels(GLuint(name), held, columns, rows);
    bind(GL_TEXTURE_2D, GLuint(name));
    Specify(columns, newRows);
    CopyTexels(held, GLuint(name), columns, rows);
    Find<decltype(glDeleteTextures)>("glDeleteTextures")(1, &held);
    SDL_GL_UnbindTexture(texture);
}

SDL_Texture* OpenGl::NewCopyOfScreen(SDL_Renderer* target) {
    if (!IsUsedBy(target)) return nullptr;
    int columns = 0, rows = 0;
    SDL_GetRendererOutputSize(target, &columns, &rows);
    SDL_Texture* copy =
        Made(SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, columns, rows));
    // SDL attaches the texture each time that it becomes the target, so it may be given the screen's format now.
    InScreenOrder(copy, columns, rows);
    return copy;
}

void OpenGl::Keep(SDL_Renderer* target, SDL_Texture* copy, const Rect& part) { Copy(target, copy, true, {&part, 1}); }

void OpenGl::PutBack(SDL_Renderer* target, SDL_Texture* copy, std::span<const Rect> parts) {
    Copy(target, copy, false, parts);
}

void OpenGl::DestroyCopyOfScreen(SDL_Renderer* target, SDL_Texture* copy) {
    if (!copy) return;
    // SDL keeps a framebuffer for each size, and one that is not bound would keep the texture's memory after it.
    SDL_SetRenderTarget(target, copy);
    reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(SDL_GL_GetProcAddress("glFramebufferTexture2D"))(
        GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    SDL_SetRenderTarget(target, nullptr);
    SDL_DestroyTexture(copy);
}

void OpenGl::Upload(SDL_Renderer* target, SDL_Texture* texture, int x, int y, const Bitmap& bitmap) {
    if (!IsUsedBy(target)) {
        const SDL_Rect place{x, y, bitmap.columns, bitmap.rows};
        SDL_UpdateTexture(texture, &place, bitmap.pixels.data(), bitmap.columns * int(sizeof(uint32_t)));
        return;
    }
    SDL_GL_BindTexture(texture, nullptr, nullptr);
    Find<decltype(glTexSubImage2D)>("glTexSubImage2D")(GL_TEXTURE_2D, 0, x, y, bitmap.columns, bitmap.rows, GL_BGRA,
                                                       GL_UNSIGNED_BYTE, bitmap.pixels.data());
    SDL_GL_UnbindTexture(texture);
}

void OpenGl::EndPass(SDL_Renderer* target) {
    if (IsUsedBy(target) && SDL_RenderFlush(target) == 0) Find<decltype(glFlush)>("glFlush")();
}

void OpenGl::LetGo(SDL_Renderer* target) {
    // Software OpenGL keeps a texture that a queued frame drew from until a new frame takes that one's place in its
    // queue, so the last scene's textures outlived it while the next scene's pictures were made, in memory together.
    // A few unseen passes take those places at once.
    constexpr int QueuedFrames = 4;
    if (!IsUsedBy(target)) return;
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    for (int pass = 0; pass < QueuedFrames; ++pass) {
        SDL_RenderFillRect(target, &pixel);
        EndPass(target);
    }
}

#include "Engine/Graphics/OpenGl.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <string_view>

namespace {

bool IsUsedBy(SDL_Renderer* target) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(target, &info) == 0 && std::string_view(info.name) == "opengl";
}

template <class Function>
Function* Find(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

void OpenGl::UseScreenByteOrder(SDL_Renderer* target, SDL_Texture* texture) {
    int columns = 0, rows = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &columns, &rows);
    // A texture that SDL had to make larger than asked is left as it is.
    float usedWidth = 0, usedHeight = 0;
    if (!IsUsedBy(target) || SDL_GL_BindTexture(texture, &usedWidth, &usedHeight) != 0) return;
    if (usedWidth == 1 && usedHeight == 1) {
        // A format without a size lets the driver keep the bytes in the order they come in.
        Find<decltype(glTexImage2D)>("glTexImage2D")(GL_TEXTURE_2D, 0, GL_RGBA, columns, rows, 0, GL_BGRA,
                                                     GL_UNSIGNED_BYTE, nullptr);
    }
    SDL_GL_UnbindTexture(texture);
}

void OpenGl::EndPass(SDL_Renderer* target) {
    if (IsUsedBy(target) && SDL_RenderFlush(target) == 0) Find<decltype(glFlush)>("glFlush")();
}

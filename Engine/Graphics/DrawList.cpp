#include "Engine/Graphics/DrawList.h"

#include <SDL.h>

static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));

void DrawList::Clear() {
    vertices.clear();
    calls.clear();
}

void DrawList::Add(const State& state, const Quad& quad) {
    if (calls.empty() || calls.back().state != state) calls.push_back({state, vertices.size(), 0});
    vertices.insert(vertices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
    calls.back().count = vertices.size() - calls.back().first;
}

void DrawList::Submit(SDL_Renderer* target) const {
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    for (const auto& [state, first, count] : calls) {
        const auto setBlending = [&](SDL_BlendMode mode) {
            return state.texture ? SDL_SetTextureBlendMode(state.texture, mode)
                                 : SDL_SetRenderDrawBlendMode(target, mode);
        };
        // Without OpenGL there is only straight alpha: edges come out darker, but the game can be played.
        if (setBlending(state.blends ? premultiplied : SDL_BLENDMODE_NONE) != 0) setBlending(SDL_BLENDMODE_BLEND);
        const Vec2 corner = glm::round(state.clip.min), size = glm::round(state.clip.max) - corner;
        const SDL_Rect clip{int(corner.x), int(corner.y), int(size.x), int(size.y)};
        SDL_RenderSetClipRect(target, &clip);
        SDL_RenderGeometry(target, state.texture, reinterpret_cast<const SDL_Vertex*>(&vertices[first]), int(count),
                           nullptr, 0);
    }
    SDL_RenderSetClipRect(target, nullptr);
}

#include "Engine/Graphics/DrawList.h"

#include <SDL.h>

namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));

void Apply(SDL_Renderer* target, const DrawList::State& state) {
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const auto setBlending = [&](SDL_BlendMode mode) {
        return state.texture ? SDL_SetTextureBlendMode(state.texture, mode) : SDL_SetRenderDrawBlendMode(target, mode);
    };
    // Without OpenGL there is only straight alpha: edges come out darker, but the game can be played.
    if (setBlending(state.blends ? premultiplied : SDL_BLENDMODE_NONE) != 0) setBlending(SDL_BLENDMODE_BLEND);

    const Vec2 corner = glm::round(state.clip.min), size = glm::round(state.clip.max) - corner;
    const SDL_Rect clip{int(corner.x), int(corner.y), int(size.x), int(size.y)};
    SDL_RenderSetClipRect(target, &clip);
}

}  // namespace

void DrawList::FindVisible(Vec2 screen) {
    cover.Reset(screen);
    visible.clear();
    calls.clear();
    for (; !entries.empty(); entries.pop_back()) {
        const auto& [state, quad, isSolid] = entries.back();
        const size_t countBefore = visible.size();
        cover.AppendVisible(quad, visible);
        if (visible.size() == countBefore) continue;
        if (isSolid && state.clip == Rect{{}, screen}) cover.Add(quad);
        if (calls.empty() || calls.back().state != state) calls.push_back({state, 0});
        calls.back().quadCount += visible.size() - countBefore;
    }
}

int DrawList::Submit(SDL_Renderer* target, Vec2 screen) {
    FindVisible(screen);
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        vertices.clear();
        for (size_t count = 0; count < call->quadCount; ++count, visible.pop_back()) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(visible.back()[corner]);
        }
        Apply(target, call->state);
        SDL_RenderGeometry(target, call->state.texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           int(vertices.size()), nullptr, 0);
    }
    SDL_RenderSetClipRect(target, nullptr);
    return int(calls.size());
}

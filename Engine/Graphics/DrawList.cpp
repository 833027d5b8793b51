#include "Engine/Graphics/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "Engine/Graphics/OpenGl.h"

namespace {

/// In screen pixels. A run of upright rectangles that fills more is worth a pass of its own.
constexpr float LeastAreaOfPass = 250'000;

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
    states.clear();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        cover.AppendVisible(entry->quad, visible);
        if (visible.size() == states.size()) continue;
        states.resize(visible.size(), &entry->state);
        if (entry->isSolid && entry->state.clip == Rect{{}, screen}) cover.Add(entry->quad);
    }
    std::ranges::reverse(visible);
    std::ranges::reverse(states);
}

void DrawList::PlanCalls() {
    calls.clear();
    bool wasApart = false;
    for (size_t index = 0; index < visible.size();) {
        // The next run of rectangles, or else one other quad.
        size_t end = index;
        float area = 0;
        for (; end < visible.size() && IsUprightRectangle(visible[end]); ++end) {
            const Vec2 size = visible[end][1].position - visible[end][3].position;
            if (states[end]->texture) area += std::abs(size.x * size.y);
        }
        const bool isApart = area > LeastAreaOfPass;
        if ((std::exchange(wasApart, isApart) || isApart) && !calls.empty()) calls.back().endsPass = true;
        for (end = std::max(end, index + 1); index < end; ++index) {
            if (calls.empty() || calls.back().endsPass || calls.back().state != *states[index])
                calls.push_back({*states[index]});
            ++calls.back().quadCount;
        }
    }
}

int DrawList::Submit(SDL_Renderer* target, Vec2 screen) {
    FindVisible(screen);
    PlanCalls();
    auto quad = visible.begin();
    for (const Call& call : calls) {
        vertices.clear();
        for (size_t count = 0; count < call.quadCount; ++count, ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back((*quad)[corner]);
        }
        Apply(target, call.state);
        SDL_RenderGeometry(target, call.state.texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           int(vertices.size()), nullptr, 0);
        if (call.endsPass) OpenGl::EndPass(target);
    }
    SDL_RenderSetClipRect(target, nullptr);
    entries.clear();
    return int(calls.size());
}

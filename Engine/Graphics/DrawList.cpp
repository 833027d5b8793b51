#include "Engine/Graphics/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "Engine/Graphics/OpenGl.h"

namespace {

/// What shows where nothing is drawn.
constexpr SDL_Colour Background{0x1b, 0x13, 0x20, SDL_ALPHA_OPAQUE};
/// In screen pixels. A run of upright rectangles with upright pictures that fills more is worth a pass of its own.
constexpr float LeastAreaOfPass = 250'000;

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));

/// In whole pixels, with one to spare for the rasteriser's rounding.
Rect PixelsAround(const Rect& box) { return {glm::floor(box.min) - 1.f, glm::ceil(box.max) + 1.f}; }

Rect Union(const Rect& one, const Rect& other) {
    if (one.IsEmpty()) return other;
    return other.IsEmpty() ? one : Rect{glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

/// Its picture is not slanted within it, as the soil's is under a slope. Software OpenGL fills a slanted one no
/// faster in a pass of its own, and the pass itself costs the processor a wake of every driver thread.
bool IsPictureUpright(const Quad& quad) { return quad[0].uv.y == quad[1].uv.y && quad[0].uv.x == quad[3].uv.x; }

SDL_Rect PixelsOf(const Rect& box) {
    const Vec2 corner = glm::round(box.min), size = glm::round(box.max) - corner;
    return {int(corner.x), int(corner.y), int(size.x), int(size.y)};
}

/// The camera's sums wander by a hair from one frame to the next, which would not show.
bool IsAsDrawn(const Quad& now, const Quad& then) {
    constexpr float Pixels = 1.f / 8, Share = 1e-5f;
    for (size_t corner = 0; corner < now.size(); ++corner) {
        if (now[corner].colour != then[corner].colour ||
            glm::any(glm::greaterThan(glm::abs(now[corner].position - then[corner].position), Vec2(Pixels))) ||
            glm::any(glm::greaterThan(glm::abs(now[corner].uv - then[corner].uv), Vec2(Share))))
            return false;
    }
    return true;
}

/// Has SDL draw the next call with the state, within `clip`.
void Apply(SDL_Renderer* target, const DrawList::State& state, const SDL_Rect& clip) {
    SDL_RenderSetClipRect(target, &clip);

    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const auto setBlending = [&](SDL_BlendMode mode) {
        return state.texture ? SDL_SetTextureBlendMode(state.texture, mode) : SDL_SetRenderDrawBlendMode(target, mode);
    };
    // Without OpenGL there is only straight alpha: edges come out darker, but the game can be played.
    if (setBlending(state.blends ? premultiplied : SDL_BLENDMODE_NONE) != 0) setBlending(SDL_BLENDMODE_BLEND);
}

void Clear(SDL_Renderer* target, Vec2 screen, const Rect& within) {
    SDL_SetRenderDrawColor(target, Background.r, Background.g, Background.b, Background.a);
    if (within == Rect{{}, screen}) {
        SDL_RenderClear(target);
    } else {
        const SDL_Rect box = PixelsOf(within);
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(target, &box);
    }
}

}  // namespace

Rect DrawList::Changed(Vec2 screen) const {
    const size_t shorter = std::min(entries.size(), sent.size());
    size_t front = 0, back = 0;
    while (front < shorter && entries[front] == sent[front]) ++front;
    while (back < shorter - front && entries.rbegin()[back] == sent.rbegin()[back]) ++back;
    Rect changed;
    const auto add = [&](const Entry& entry) {
        changed = Union(changed, PixelsAround(BoxOf(entry.quad)).Within(entry.state.clip));
    };
    // Where only some quads in the middle changed, the others need no drawing.
    const bool isSameLength = entries.size() == sent.size();
    for (size_t index = front; index < entries.size() - back; ++index) {
        if (!isSameLength || entries[index] != sent[index]) add(entries[index]);
    }
    for (size_t index = front; index < sent.size() - back; ++index) {
        if (!isSameLength || entries[index] != sent[index]) add(sent[index]);
    }
    return changed.Within({{}, screen});
}

DrawList::Backdrop DrawList::PlanBackdrop(Vec2 screen, const Rect& within) const {
    const Rect whole{{}, screen};
    if (entries.empty()) return Backdrop::None;
    const Entry& first = entries.front();
    const Rect box = BoxOf(first.quad);
    // It covers the centre of every pixel.
    const bool isBackdrop = first.isSolid && !first.state.blends && first.state.texture && first.state.clip == whole &&
                            IsUprightRectangle(first.quad) && glm::all(glm::lessThan(box.min, Vec2(0.5f))) &&
                            glm::all(glm::greaterThan(box.max, screen - 0.5f));
    if (!isBackdrop) return Backdrop::None;
    const auto isAsDrawn = [&](const Entry& then) {
        return then.state == first.state && IsAsDrawn(first.quad, then.quad);
    };
    if (backdrop && isAsDrawn(*backdropDrawn)) return Backdrop::FromCopy;
    // The copy is taken of a frame drawn whole, and not of a scene's first frame, which is slow enough, nor of a
    // backdrop that changes from frame to frame.
    const bool isSteady = !sent.empty() && isAsDrawn(sent.front());
    return within == whole && canCopy && isSteady ? Backdrop::Whole : Backdrop::None;
}

void DrawList::KeepBackdrop(SDL_Renderer* target, Vec2 screen) {
    int columns = 0, rows = 0;
    if (backdrop && (SDL_QueryTexture(backdrop, nullptr, nullptr, &columns, &rows) != 0 ||
                     Vec2(float(columns), float(rows)) != screen)) {
        DropBackdrop(target);
    }
    if (!backdrop) backdrop = OpenGl::NewCopyOfScreen(target);
    canCopy = backdrop != nullptr;
    if (!canCopy) return;
    OpenGl::Keep(target, backdrop, {{}, screen});
    backdropDrawn = entries.front();
}

void DrawList::DropBackdrop(SDL_Renderer* target) {
    OpenGl::DestroyCopyOfScreen(target, std::exchange(backdrop, nullptr));
    backdropDrawn.reset();
}

void DrawList::FindVisible(Vec2 screen, const Rect& within, Backdrop backdrop) {
    cover.Reset(screen);
    visible.clear();
    states.clear();
    const auto last = backdrop == Backdrop::None ? entries.rend() : std::prev(entries.rend());
    for (auto entry = entries.rbegin(); entry != last; ++entry) {
        cover.AppendVisible(entry->quad, visible);
        if (visible.size() == states.size()) continue;
        states.resize(visible.size(), &entry->state);
        if (entry->isSolid && entry->state.clip == Rect{{}, screen}) cover.Add(entry->quad);
    }
    // Drawn whole to be copied, hidden parts and all, or else put back from the copy where it shows.
    copiedParts.clear();
    if (backdrop == Backdrop::Whole) {
        visible.push_back(entries.front().quad);
        states.push_back(&entries.front().state);
    } else if (backdrop == Backdrop::FromCopy) {
        cover.AppendVisible(entries.front().quad, copiedParts);
    }
    shownParts.clear();
    for (const Quad& part : copiedParts) {
        const Rect pixels = PixelsAround(BoxOf(part)).Within(within);
        if (!pixels.IsEmpty()) shownParts.push_back(pixels);
    }
    std::ranges::reverse(visible);
    std::ranges::reverse(states);
}

void DrawList::LiftRectangles() {
    for (size_t begin = 0, end = 0; begin < visible.size(); begin = end) {
        end = begin + 1;
        while (end < visible.size() && *states[end] == *states[begin] && HasUprightSides(visible[end])) ++end;
        if (!HasUprightSides(visible[begin])) continue;
        lifted.clear();
        staying.clear();
        for (size_t index = begin; index < end; ++index) {
            const Quad& quad = visible[index];
            const Rect box = BoxOf(quad);
            const bool isFree = IsUprightRectangle(quad) && std::ranges::none_of(staying, [&](const Quad& under) {
                                    return !box.Within(BoxOf(under)).IsEmpty();
                                });
            (isFree ? lifted : staying).push_back(quad);
        }
        // A run of rectangles alone, such as a layer's stretches, is in order already.
        if (staying.empty()) continue;
        std::ranges::copy(staying, std::ranges::copy(lifted, visible.begin() + long(begin)).out);
    }
}

void DrawList::PlanCalls(const Rect& within) {
    calls.clear();
    bool wasApart = false;
    for (size_t index = 0; index < visible.size();) {
        // The next run of rectangles, or else one other quad.
        size_t end = index;
        float area = 0;
        for (; end < visible.size() && IsUprightRectangle(visible[end]); ++end) {
            if (!states[end]->texture || !IsPictureUpright(visible[end])) continue;
            // Only what is filled counts: where a small part of the screen is drawn, a whole backdrop is not.
            const Rect filled = BoxOf(visible[end]).Within(states[end]->clip).Within(within);
            if (!filled.IsEmpty()) area += filled.Size().x * filled.Size().y;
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

int DrawList::Submit(SDL_Renderer* target, Vec2 screen, const Rect& within) {
    const Backdrop plan = PlanBackdrop(screen, within);
    if (plan == Backdrop::None) DropBackdrop(target);
    // A backdrop put back leaves no pixel unfilled, and the driver would fill the background on its own first.
    if (plan != Backdrop::FromCopy) Clear(target, screen, within);
    FindVisible(screen, within, plan);
    if (!shownParts.empty()) OpenGl::PutBack(target, backdrop, shownParts);
    LiftRectangles();
    PlanCalls(within);
    auto quad = visible.begin();
    int callCount = 0;
    passes = calls.empty() || calls.back().endsPass ? 0 : 1;
    for (const Call& call : calls) {
        vertices.clear();
        for (size_t count = 0; count < call.quadCount; ++count, ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back((*quad)[corner]);
        }
        const SDL_Rect clip = PixelsOf(call.state.clip.Within(within));
        // SDL would take an empty clip for none at all.
        if (clip.w > 0 && clip.h > 0) {
            const bool isUntinted = call.state.texture && Untinted::Fits(vertices) &&
                                    untinted.Draw(target, call.state.texture, vertices, clip, call.state.blends);
            if (!isUntinted) {
                Apply(target, call.state, clip);
                SDL_RenderGeometry(target, call.state.texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                                   int(vertices.size()), nullptr, 0);
            }
            ++callCount;
        }
        if (call.endsPass) {
            OpenGl::EndPass(target);
            ++passes;
        }
        if (plan == Backdrop::Whole && &call == &calls.front() && call.quadCount == 1) KeepBackdrop(target, screen);
    }
    SDL_RenderSetClipRect(target, nullptr);
    std::swap(entries, sent);
    entries.clear();
    return callCount;
}

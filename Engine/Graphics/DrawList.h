#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

/// The quads of one frame, gathered into as few draw calls as their order allows.
class DrawList {
public:
    struct Vertex {
        /// In screen pixels, y down.
        Vec2 position;
        /// Premultiplied red, green, blue and alpha.
        std::array<uint8_t, 4> colour;
        Vec2 uv;
    };
    /// Counter-clockwise from the picture's lower left corner.
    using Quad = std::array<Vertex, 4>;

    /// What quads must share to go into one call.
    struct State {
        SDL_Texture* texture;
        bool blends;
        Rect clip;

        bool operator==(const State&) const = default;
    };

    void Clear();
    void Add(const State& state, const Quad& quad);
    void Submit(SDL_Renderer* target) const;
    int CallCount() const { return int(calls.size()); }

private:
    struct Call {
        State state;
        size_t first, count;
    };

    std::vector<Vertex> vertices;
    std::vector<Call> calls;
};

#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Math.h"

/// Says where a frame's passes end. Software OpenGL fills each pass in tiles of 64 pixels: a tile that holds only
/// upright rectangles takes its fast path, and one other shape in it sends all that the pass puts there down the slow
/// path. But each pass costs the driver's threads a round of waking and waiting, whatever it holds. So a stretch of the
/// frame joins the pass before it, unless that would send more pixels down the slow path than a pass of its own costs.
class PassPlan {
public:
    /// A quad's box on screen, within its clip.
    struct Piece {
        Rect box;
        bool isRectangle;
    };

    /// Starts a frame with no pass.
    void Reset(Vec2 screenSize);
    /// Takes the next stretch of the frame, and says whether it begins a pass of its own.
    bool Begins(std::span<const Piece> stretch);

private:
    struct Tile {
        /// Filled by upright rectangles, overlaps and all.
        float rectanglePixels = 0;
        bool isSlow = false;
    };

    void Spread(const Piece& piece, std::vector<Tile>& tiles) const;

    Vec2 screen{0};
    int columns = 0, rows = 0;
    std::vector<Tile> pass, next;
};

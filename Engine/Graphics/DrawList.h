#pragma once

#include <optional>

#include "Engine/Graphics/Cover.h"
#include "Engine/Graphics/Untinted.h"

struct SDL_Renderer;
struct SDL_Texture;

/// The quads of one frame, from the back to the front. They are sent in as few draw calls as that order allows.
/// The list of the frame before is kept, so that a frame need only be drawn where it differs.
class DrawList {
public:
    /// What quads must share to go into one call.
    struct State {
        SDL_Texture* texture;
        bool blends;
        Rect clip;

        bool operator==(const State&) const = default;
    };

    /// `isSolid` says that nothing shows through it.
    void Add(const State& state, const Quad& quad, bool isSolid) { entries.push_back({state, quad, isSolid}); }
    /// Whole pixels around all that differs from the last list sent, or left out; empty when nothing does.
    Rect Changed(Vec2 screen) const;
    /// Draws the list over the background, within `within` alone, and returns the number of draw calls. It is kept
    /// to compare with the next one.
    int Submit(SDL_Renderer* target, Vec2 screen, const Rect& within);
    /// How many quads the last `Submit` sent, after those hidden were left out and large ones were cut.
    int SentQuads() const { return int(visible.size()); }
    /// How many passes the last `Submit` was drawn in. Each wakes every driver thread.
    int Passes() const { return passes; }
    /// Leaves the list undrawn, as it is the same as the last one sent.
    void LeaveOut() { entries.clear(); }
    /// Lets go of the copy of the backdrop, as when the scene's textures go.
    void DropBackdrop(SDL_Renderer* target);

private:
    struct Entry {
        State state;
        Quad quad;
        bool isSolid;

        bool operator==(const Entry&) const = default;
    };
    /// A state, and how many of the visible quads in a row are drawn with it.
    struct Call {
        State state;
        size_t quadCount = 0;
        bool endsPass = false;
    };

    /// How the first quad is drawn when it is a backdrop: a solid picture at the back that fills the screen, as a
    /// sky does. Once it is drawn whole, the screen is copied; while it stays the same it is put back from the copy,
    /// which costs a copy of memory where a stretched picture costs many times that.
    enum class Backdrop { None, Whole, FromCopy };
    Backdrop PlanBackdrop(Vec2 screen, const Rect& within) const;
    /// Copies the screen with the backdrop drawn on it alone.
    void KeepBackdrop(SDL_Renderer* target, Vec2 screen);
    void FindVisible(Vec2 screen, const Rect& within, Backdrop backdrop);
    /// Within a run of quads with upright sides and one state, such as the pieces of a slope cut into rectangles and
    /// triangles, the rectangles go first wherever they overlap nothing that they would pass.
    void LiftRectangles();
    /// Groups the visible quads into calls. A run of rectangles with upright pictures that fills enough of `within` has
    /// a pass of its own, where software OpenGL fills them fastest.
    void PlanCalls(const Rect& within);

    std::vector<Entry> entries, sent;
    Cover cover;
    /// From the back to the front, each with its state.
    std::vector<Quad> visible;
    std::vector<const State*> states;
    std::vector<Call> calls;
    std::vector<Quad> lifted, staying;
    std::vector<Vertex> vertices;
    int passes = 0;
    /// The copy of the screen with the backdrop alone, the backdrop as it was drawn, and the parts of it that show,
    /// in whole pixels within what is drawn.
    SDL_Texture* backdrop = nullptr;
    std::optional<Entry> backdropDrawn;
    std::vector<Quad> copiedParts;
    std::vector<Rect> shownParts;
    /// Without OpenGL there are no copies.
    bool canCopy = true;
    Untinted untinted;
};

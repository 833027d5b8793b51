#pragma once

#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Painter.h"

class Camera;

/// Walks the loaded scenes and has each drawable draw, from the back to the front.
class Stage {
public:
    explicit Stage(Atlas& atlas) : atlas(atlas) {}

    /// `isAgain` gathers the frame a second time, and looks no further ahead than the first time did.
    void Draw(DrawList& list, Vec2 screen, bool isAgain = false);
    /// Readies the pictures of all that the scenes hold, hidden or out of view, as far as room allows.
    void Rehearse(Vec2 screen);

private:
    /// What a node hands down to its children.
    struct Place {
        Transform toWorld;
        float z = 0, opacity = 1;

        Place Of(const Node& child) const;
    };
    struct Item {
        const Drawable* drawable;
        Place place;
    };

    Painter WorldPainter(DrawList* list, Vec2 screen, Rect clip) const;
    Painter CanvasPainter(DrawList* list, Vec2 screen) const;
    void GatherWorld(const Node& node, const Place& place);
    /// Has the atlas make, over the next frames, what lies just out of view.
    void Foresee(Vec2 screen);
    /// What this frame gathered, from the back to the front.
    void PaintWorld(const Painter& view) const;
    void DrawInterface(const Node& node, const Place& place, const Painter& outer);
    void RehearseBelow(const Node& node, const Transform& toWorld, Painter painter, Vec2 screen, size_t pixelLimit);

    Atlas& atlas;
    /// Of the frame being drawn.
    std::vector<Item> world;
    Ref<Camera> camera;
    /// Nothing is drawn until this curtain.
    Ref<Node> hiddenUntil;
    int framesSinceForesight = 0;
};

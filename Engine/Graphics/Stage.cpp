/*
 * Turns the node tree into draw calls, first the world as the camera sees it, then each canvas
 * over it. `GatherWorld` fills `world` and finds the camera, and `PaintWorld` paints the sorted
 * list. `Foresee` paints the same list again with a wider clip, so it must follow the gathering
 * within one `Draw`. Canvases need no sorting and are drawn as they are walked. `Rehearse` walks
 * everything, hidden or not, and uses the camera that the last `Draw` found.
 */
#include "Engine/Graphics/Stage.h"

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/SpriteTable.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Canvas.h"

namespace {

/// How much a rehearsal may add to the atlas, in screenfuls.
constexpr float RehearsalRoom = 3;
/// The camera moves a small part of a screen in that time, and foresight sees a screen beyond each side.
constexpr int FramesPerForesight = 8;

// Both walks stop at canvases below them, since `Draw` takes each from `Canvas::All` and would
// otherwise draw it twice.
bool IsCanvas(const Node& node) { return node.layout && node.Get<Canvas>(); }

// Fits `height` units to the screen's height, with `centre` in the middle and y turned to point
// down. For centre (2, 1), height 10 and a screen of 800 by 600, a unit is 60 pixels: (2, 1) lands
// on (400, 300) and (2, 2) on (400, 240).
Transform ToScreen(Vec2 centre, float height, Vec2 screen) {
    const Vec2 scale = Vec2(1, -1) * screen.y / height;
    return Transform::Of(screen / 2.f - centre * scale, 0, scale);
}

}  // namespace

Stage::Place Stage::Place::Of(const Node& child) const {
    return {toWorld * child.ToParent(), z + child.z, opacity * child.opacity};
}

// Needs a camera, which callers check first. Its `size` is half the height it sees.
Painter Stage::WorldPainter(DrawList* list, Vec2 screen, Rect clip) const {
    return {atlas, list, ToScreen(camera->Position(), 2 * camera->size, screen), clip};
}

Painter Stage::CanvasPainter(DrawList* list, Vec2 screen) const {
    return {atlas, list, ToScreen({}, Canvas::Size().y, screen), {{}, screen}};
}

void Stage::Draw(DrawList& list, Vec2 screen, bool isAgain) {
    world.clear();
    camera = {};
    hiddenUntil = Scene::Curtain();
    // Nothing behind a curtain shows again: the world is not walked, and what it asked for is not needed.
    if (hiddenUntil) {
        // Taken only to be dropped, or they would wait for the next frame that shows the world.
        SpriteTable::TakePreloads();
    } else {
        GatherWorld(*Scene::Root(), {});
    }
    if (camera) {
        // Lower orders come first and, within an order, greater z, which lies further back. A
        // stable sort keeps tree order for ties, so later siblings cover earlier ones.
        std::ranges::stable_sort(world, {},
                                 [](const Item& item) { return std::pair(item.drawable->order, -item.place.z); });
        Painter view = WorldPainter(&list, screen, {{}, screen});
        for (const Sprite sprite : SpriteTable::TakePreloads()) view.Ready(sprite, 1 / PixelsPerUnit);
        PaintWorld(view);
        // `isAgain` is tested first, so a repeated gathering does not advance the count.
        if (!isAgain && ++framesSinceForesight == FramesPerForesight) Foresee(screen);
    }
    for (const auto& canvas : Canvas::All()) {
        const Node& root = *canvas->node;
        DrawInterface(root, {root.ToWorld(), 0, root.opacity}, CanvasPainter(&list, screen));
    }
}

void Stage::Foresee(Vec2 screen) {
    framesSinceForesight = 0;
    DrawList unsent;
    // On a screen of 800 by 600 this clip runs from -800 to 1600 across and from -300 to 900 down.
    const Painter view = WorldPainter(&unsent, screen, {screen * Vec2(-1, -0.5f), screen * Vec2(2, 1.5f)});
    atlas.isForeseeing = true;
    PaintWorld(view);
    atlas.isForeseeing = false;
}

void Stage::PaintWorld(const Painter& view) const {
    for (const auto& [drawable, place] : world) {
        Painter painter = view.For(place.toWorld, place.opacity);
        drawable->Draw(painter);
    }
}

// A node that does not show is still walked, as the camera may be in it or below it. The first
// running camera in tree order is used.
void Stage::GatherWorld(const Node& node, const Place& place) {
    const bool shows = place.opacity > 0 && place.toWorld.Determinant() != 0;
    for (const auto& component : node.Components()) {
        if (!component->IsRunning()) continue;
        if (const auto* drawable = dynamic_cast<const Drawable*>(component.get())) {
            if (shows) world.push_back({drawable, place});
        } else if (!camera) {
            camera = dynamic_cast<Camera*>(component.get());
        }
    }
    for (const auto& child : node.Children()) {
        if (child->IsLive() && !IsCanvas(*child)) GatherWorld(*child, place.Of(*child));
    }
}

void Stage::DrawInterface(const Node& node, const Place& place, const Painter& outer) {
    // Opacity and scale multiply downwards, so nothing below such a node could show either.
    if (place.opacity <= 0 || place.toWorld.Determinant() == 0) return;
    Painter painter = outer.For(place.toWorld, place.opacity);
    if (const auto mask = node.Get<Mask>(); mask && mask->IsRunning()) painter = painter.ClippedTo(node.Box());
    // Cleared before the node's own components are drawn, so that the curtain itself shows, along
    // with all that follows it, in later canvases too.
    if (hiddenUntil.Pointer() == &node) hiddenUntil = {};
    for (const auto& component : node.Components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        if (drawable && drawable->IsRunning() && !hiddenUntil) drawable->Draw(painter);
    }
    for (const auto& child : node.Children()) {
        if (child->IsLive() && !IsCanvas(*child)) DrawInterface(*child, place.Of(*child), painter);
    }
}

void Stage::Rehearse(Vec2 screen) {
    // At 800 by 600 this allows 1,440,000 more pixels. The limit is tested once per node, so the
    // last one may overstep it.
    const size_t pixelLimit = atlas.PixelCount() + size_t(RehearsalRoom * screen.x * screen.y);
    // The interface first: all of it shows sooner or later, where much of a world lies out of the way.
    for (const auto& canvas : Canvas::All()) {
        RehearseBelow(*canvas->node, canvas->node->ToWorld(), CanvasPainter(nullptr, screen), screen, pixelLimit);
    }
    const Painter painter = camera ? WorldPainter(nullptr, screen, {{}, screen}) : CanvasPainter(nullptr, screen);
    RehearseBelow(*Scene::Root(), {}, painter, screen, pixelLimit);
}

// Asks neither whether nodes are live nor whether components run, and takes full opacity, so that
// hidden things are included.
void Stage::RehearseBelow(const Node& node, const Transform& toWorld, Painter painter, Vec2 screen, size_t pixelLimit) {
    if (atlas.PixelCount() > pixelLimit) return;
    painter = (IsCanvas(node) ? CanvasPainter(nullptr, screen) : painter).For(toWorld, 1);
    for (const auto& component : node.Components()) {
        if (const auto* drawable = dynamic_cast<const Drawable*>(component.get())) drawable->Draw(painter);
    }
    for (const auto& child : node.Children()) {
        // What is scaled to nothing is waiting to pop up.
        const Transform toParent = child->ToParent();
        // Such a child is given its parent's transform, as its own would leave its pictures
        // without a size.
        RehearseBelow(*child, toParent.Determinant() == 0 ? toWorld : toWorld * toParent, painter, screen, pixelLimit);
    }
}

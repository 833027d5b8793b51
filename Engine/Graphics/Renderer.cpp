#include "Engine/Graphics/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <stdexcept>
#include <utility>

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/OpenGl.h"
#include "Engine/Graphics/Stage.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/Device.h"

namespace {

/// A scene that has gone on to use so many more screenfuls of pictures than it began with starts afresh.
constexpr float SpareScreens = 8;
/// What a frame may spend on making the sizes of pictures and letters that it has stood in for.
constexpr double CatchUpSeconds = 0.002;

/// Where less than this share of the screen changes, only that part is drawn, and the rest is put back from a copy.
constexpr float LargestChange = 0.5f;
/// Software OpenGL draws in tiles of this many pixels. Drawn in whole tiles, a part comes out as in a whole frame.
constexpr float TileSide = 64;

/// Large enough that a race fits on one page.
int PageSideFor(Vec2 screen) { return screen.y > 800 ? 4096 : 3072; }

/// The whole tiles around the box. A clip that cuts a tile, or that meets a tile cut by the screen's edge, has the
/// tile's pixels blended in another way than in a whole frame, a level or two apart.
Rect InTiles(const Rect& box, Vec2 screen) {
    if (box.IsEmpty()) return box;
    const Rect tiles{glm::floor(box.min / TileSide) * TileSide, glm::ceil(box.max / TileSide) * TileSide};
    const Vec2 wholeTiles = glm::floor(screen / TileSide) * TileSide;
    return tiles.max.x > wholeTiles.x || tiles.max.y > wholeTiles.y ? Rect{{}, screen} : tiles;
}

}  // namespace

struct Renderer::Parts {
    Atlas atlas;
    Stage stage{atlas};
    DrawList list;
    /// The root of the scenes that the atlas was filled for, and the curtain that hid them, if any.
    Ref<Node> scenes, curtain;
    size_t pixelLimit = 0;
    /// What the screen showed at the end of the last frame, while only parts of it change.
    SDL_Texture* kept = nullptr;
    Vec2 lastScreen{0};
};

Renderer::Renderer(SDL_Renderer* target) : target(target), parts(new Parts{Atlas(target)}) {
    // Or the pictures of scenes gone by leave holes in the heap that the next ones do not fit.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

Renderer::~Renderer() {
    DropKept();
    parts->list.DropBackdrop(target);
}

void Renderer::DropKept() { OpenGl::DestroyCopyOfScreen(target, std::exchange(parts->kept, nullptr)); }

Rect Renderer::Draw() {
    auto& [atlas, stage, list, scenes, curtain, pixelLimit, kept, lastScreen] = *parts;
    const Vec2 screen = Device::Current().ScreenSize();
    isWholeDue |= screen != std::exchange(lastScreen, screen);
    if (Scene::Root()) {
        const bool isNewScene = !scenes, isDropped = Scene::Curtain() && Scene::Curtain() != curtain;
        const bool startsAfresh = isNewScene || isDropped || atlas.PixelCount() > pixelLimit;
        scenes = Scene::Root();
        curtain = Scene::Curtain();
        if (startsAfresh) {
            // Nor is the copy of the screen needed while the next scene's pictures are made.
            DropKept();
            list.DropBackdrop(target);
            atlas.Clear(PageSideFor(screen));
            // The scene gone by leaves free pages all through the heap; the system may have them back (1 ms).
            malloc_trim(0);
        }
        if (!isNewScene) atlas.CatchUp(CatchUpSeconds);
        const int lengthenings = atlas.Lengthenings();
        stage.Draw(list, screen);
        if (isNewScene) stage.Rehearse(screen);
        // The quads gathered before a page grew point at where its pictures were. It grows once, so this is final.
        if (atlas.Lengthenings() != lengthenings) {
            list.LeaveOut();
            stage.Draw(list, screen, true);
        }
        if (startsAfresh) pixelLimit = atlas.PixelCount() + size_t(SpareScreens * screen.x * screen.y);
        // A page kept from the last scene is filled anew, under quads that may not have changed.
        isWholeDue |= startsAfresh;
    }
    const Rect whole{{}, screen};
    Rect changed = std::exchange(isWholeDue, false) ? whole : InTiles(list.Changed(screen), screen);
    if (changed.IsEmpty()) {
        list.LeaveOut();
        drawCalls = quads = passes = 0;
        return changed;
    }
    // The rest of the screen is put back as it was, from a copy of it.
    if (changed.Size().x * changed.Size().y >= LargestChange * screen.x * screen.y) {
        DropKept();
    } else if (kept) {
        OpenGl::PutBack(target, kept, {&whole, 1});
    } else {
        kept = OpenGl::NewCopyOfScreen(target);
        changed = whole;
    }
    drawCalls = list.Submit(target, screen, changed);
    quads = list.SentQuads();
    passes = list.Passes();
    if (kept) OpenGl::Keep(target, kept, changed);
    return changed;
}

void Renderer::DrawBackground() {
    const Vec2 screen = Device::Current().ScreenSize();
    // An empty list leaves the background alone, and is what the next frame is compared with.
    parts->list.LeaveOut();
    parts->list.Submit(target, screen, {{}, screen});
}

void Renderer::Finish() { PixelAt(0, 0); }

unsigned Renderer::PixelAt(int x, int y) {
    const SDL_Rect place{x, y, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(target, &place, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    return pixel & 0xffffff;
}

void Renderer::SaveShot(const std::string& pngFile) {
    const Vec2 screen = Device::Current().ScreenSize();
    const SDL_Rect whole{0, 0, int(screen.x), int(screen.y)};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
        SDL_CreateRGBSurfaceWithFormat(0, whole.w, whole.h, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    if (!shot || SDL_RenderReadPixels(target, &whole, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), pngFile.c_str()) != 0) {
        throw std::runtime_error("Cannot save " + pngFile + ": " + SDL_GetError());
    }
}
